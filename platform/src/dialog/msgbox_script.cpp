// Queued answers and the record of message boxes.
#include <deque>

#include "dialog/msgbox_queue.h"

namespace platform::msgbox {
namespace {

struct Script {
    std::deque<int> answers;
    std::vector<ShownBox> shown;
};

Script& TheScript() {
    static Script s;
    return s;
}

}  // namespace

void QueueAnswers(const std::vector<int>& answers) {
    for (int a : answers) {
        TheScript().answers.push_back(a);
    }
}

void QueueAnswer(int answer) {
    TheScript().answers.push_back(answer);
}

std::size_t PendingAnswers() {
    return TheScript().answers.size();
}

const std::vector<ShownBox>& ShownBoxes() {
    return TheScript().shown;
}

void ClearShown() {
    TheScript().shown.clear();
}

void Reset() {
    TheScript().answers.clear();
    TheScript().shown.clear();
}

bool TakeAnswer(int& answer) {
    Script& s = TheScript();
    if (s.answers.empty()) {
        return false;
    }
    answer = s.answers.front();
    s.answers.pop_front();
    return true;
}

void Record(const ShownBox& box) {
    TheScript().shown.push_back(box);
}

}  // namespace platform::msgbox
