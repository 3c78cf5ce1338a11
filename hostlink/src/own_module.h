// The host support library's own module, source of its colours, cursors and strings.
#pragma once

class TModule;

namespace hostlink {

TModule& OwnModule();

}  // namespace hostlink
