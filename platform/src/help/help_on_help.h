// The platform's own help on using the help window (HELP_HELPONHELP).
#pragma once

#include "help/help_file.h"

namespace platform::help {

const HelpFile& HelpOnHelp();

}  // namespace platform::help
