/*
 * Turns the calls a simulation window makes to its hint receiver and control change listener into
 * lines on a stream, and counts them. Each callback first prints pending message boxes, then
 * raises its counter, then prints its own line unless quiet is set, so counting goes on in quiet
 * mode. The control callbacks share ControlChanged for the first two steps. Hints, string values
 * and message box texts are converted from code page 1251 to UTF-8 on output.
 */
#include "shot_listener.h"

#include "platform/cp1251.h"
#include "platform/msgbox_script.h"

namespace simshot {

namespace {

const char* AnswerName(int answer) {
    switch (answer) {
        case IDOK:
            return "ok";
        case IDCANCEL:
            return "cancel";
        case IDABORT:
            return "abort";
        case IDRETRY:
            return "retry";
        case IDIGNORE:
            return "ignore";
        case IDYES:
            return "yes";
        case IDNO:
            return "no";
        default:
            return "none";
    }
}

// Keeps a text of several lines on one output line: a line feed becomes a backslash and the letter
// n, and carriage returns are dropped, so a CR LF pair gives one mark, not two.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

}  // namespace

// Counts before deciding whether to print, so suppressed repeats are counted too. A null text is
// treated as an empty hint.
void TShotListener::PrintHint(const char* text) {
    PrintNewMessageBoxes();
    ++counts.hints;
    const std::string hint = text ? text : "";
    // hadHint lets a first hint that is empty through, although it equals the initial lastHint. A
    // suppressed hint leaves lastHint alone, so the comparison is with the last hint actually
    // printed.
    if (quiet || (!allHints && hadHint && hint == lastHint)) {
        return;
    }
    hadHint = true;
    lastHint = hint;
    out << "hint: " << platform::Cp1251ToUtf8(hint) << std::endl;
}

void TShotListener::ActivateExtendedHint(int id, TSimulationWindow*) {
    PrintNewMessageBoxes();
    ++counts.hints;
    if (!quiet) {
        out << "extended hint: " << id << std::endl;
    }
}

void TShotListener::CompleteProcess(TSimulationWindow*) {
    PrintNewMessageBoxes();
    ++counts.completions;
    if (!quiet) {
        out << "complete process" << std::endl;
    }
}

void TShotListener::ControlChanged() {
    PrintNewMessageBoxes();
    ++counts.controlChanges;
}

void TShotListener::FCChanged(TSimulationWindow*, int id, double value, int final) {
    ControlChanged();
    if (!quiet) {
        out << "FCChanged " << id << " " << value << " " << final << std::endl;
    }
}

void TShotListener::ICChanged(TSimulationWindow*, int id, short value, int final) {
    ControlChanged();
    if (!quiet) {
        out << "ICChanged " << id << " " << value << " " << final << std::endl;
    }
}

void TShotListener::PCChanged(TSimulationWindow*, int id, const TPoint& value, int final) {
    ControlChanged();
    if (!quiet) {
        out << "PCChanged " << id << " " << value.x << " " << value.y << " " << final << std::endl;
    }
}

void TShotListener::BCChanged(TSimulationWindow*, int id, int value, int final) {
    ControlChanged();
    if (!quiet) {
        out << "BCChanged " << id << " " << value << " " << final << std::endl;
    }
}

void TShotListener::SCChanged(TSimulationWindow*, int id, const std::string& value, int final) {
    ControlChanged();
    if (!quiet) {
        out << "SCChanged " << id << " " << platform::Cp1251ToUtf8(value) << " " << final
            << std::endl;
    }
}

void TShotListener::PrintNewMessageBoxes() {
    for (const auto& box : platform::msgbox::ShownBoxes()) {
        ++counts.messageBoxes;
        if (!quiet) {
            out << "message box \"" << platform::Cp1251ToUtf8(OneLine(box.caption))
                << "\": " << platform::Cp1251ToUtf8(OneLine(box.text)) << " -> "
                << AnswerName(box.answer) << std::endl;
        }
    }
    // Done in quiet mode too; otherwise the next call would count the same boxes again.
    platform::msgbox::ClearShown();
}

}  // namespace simshot
