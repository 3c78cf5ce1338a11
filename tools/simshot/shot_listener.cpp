#include "shot_listener.h"

#include "platform/cp1251.h"

namespace simshot {

void TShotListener::PrintHint(const char* text) {
    const std::string hint = text ? text : "";
    if (!allHints && hadHint && hint == lastHint) {
        return;
    }
    hadHint = true;
    lastHint = hint;
    out << "hint: " << platform::Cp1251ToUtf8(hint) << std::endl;
}

void TShotListener::ActivateExtendedHint(int id, TSimulationWindow*) {
    out << "extended hint: " << id << std::endl;
}

void TShotListener::CompleteProcess(TSimulationWindow*) {
    out << "complete process" << std::endl;
}

void TShotListener::FCChanged(TSimulationWindow*, int id, double value, int final) {
    out << "FCChanged " << id << " " << value << " " << final << std::endl;
}

void TShotListener::ICChanged(TSimulationWindow*, int id, short value, int final) {
    out << "ICChanged " << id << " " << value << " " << final << std::endl;
}

void TShotListener::PCChanged(TSimulationWindow*, int id, const TPoint& value, int final) {
    out << "PCChanged " << id << " " << value.x << " " << value.y << " " << final << std::endl;
}

void TShotListener::BCChanged(TSimulationWindow*, int id, int value, int final) {
    out << "BCChanged " << id << " " << value << " " << final << std::endl;
}

void TShotListener::SCChanged(TSimulationWindow*, int id, const std::string& value, int final) {
    out << "SCChanged " << id << " " << platform::Cp1251ToUtf8(value) << " " << final << std::endl;
}

}  // namespace simshot
