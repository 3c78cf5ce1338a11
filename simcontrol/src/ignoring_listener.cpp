#include "ignoring_listener.h"

#include "hostlink/control_change_listener.h"

namespace simcontrol {
namespace {

class TIgnoringListener final : public TControlChangeListener {
  public:
    void CompleteProcess(TSimulationWindow*) override {}
    void FCChanged(TSimulationWindow*, int, double, int) override {}
    void ICChanged(TSimulationWindow*, int, short, int) override {}
    void PCChanged(TSimulationWindow*, int, const TPoint&, int) override {}
    void BCChanged(TSimulationWindow*, int, int, int) override {}
    void SCChanged(TSimulationWindow*, int, const std::string&, int) override {}
};

}  // namespace

TControlChangeListener& IgnoringListener() {
    static TIgnoringListener listener;
    return listener;
}

}  // namespace simcontrol
