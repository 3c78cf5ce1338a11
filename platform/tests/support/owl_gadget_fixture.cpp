// The response table of the shared test frame.
#include "owl_gadget_fixture.h"

namespace gadgettest {

DEFINE_RESPONSE_TABLE1(TCommandFrame, TDecoratedFrame)
    EV_COMMAND_AND_ID(kCmHello, CmAny)
    EV_COMMAND_AND_ID(kCmCyrillic, CmAny)
    EV_COMMAND_AND_ID(kCmSeventeen, CmAny)
    EV_COMMAND_ENABLE(kCmSeventeen, CeSeventeen)
END_RESPONSE_TABLE;

}  // namespace gadgettest
