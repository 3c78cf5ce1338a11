// The control-change listener the manager plugs into every simulation window. The manager has
// no use for the reports; it takes them so that every window has a listener.
#pragma once

class TControlChangeListener;

namespace simcontrol {

TControlChangeListener& IgnoringListener();

}  // namespace simcontrol
