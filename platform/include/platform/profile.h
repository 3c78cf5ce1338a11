// Where the system profile (WIN.INI) lives.
#pragma once

#include <string>

namespace platform {

// $LAB_WIN_INI when set, else $XDG_CONFIG_HOME/labdesk/WIN.INI, else ~/.config/labdesk/WIN.INI.
std::string SystemProfilePath();

}  // namespace platform
