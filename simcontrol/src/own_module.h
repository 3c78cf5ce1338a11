// The simulation control library's own module (its resources).
#pragma once

class TModule;

namespace simcontrol {

TModule& OwnModule();

}  // namespace simcontrol
