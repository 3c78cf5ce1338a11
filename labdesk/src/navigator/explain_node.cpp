// An explanation of the topic tree.
#include "explain_node.h"

#include "data_files_list.h"
#include "labdesk_state.h"
#include "my_wwm.h"
#include "win/winhelp.h"

namespace {

// Drives WinHelp for one help file, whose path is looked up once in the constructor. An empty
// path, from a missing data list or an unusable name, turns both Activate and the destructor's
// quit request into no-ops.
HWND HelpOwner() {
    return ManagerClient ? ManagerClient->GetHandle() : nullptr;
}

}  // namespace

TExplainNode::TExplainNode(std::int32_t key, std::int32_t context) : Context(context) {
    if (DataFiles) {
        Path = DataFiles->FilePath(key);
    }
}

TExplainNode::~TExplainNode() {
    if (!Path.empty()) {
        ::WinHelp(HelpOwner(), Path.c_str(), HELP_QUIT, 0);
    }
}

int TExplainNode::Activate(TNodeReference*) {
    if (!Path.empty()) {
        ::WinHelp(HelpOwner(), Path.c_str(), HELP_CONTEXT, ULONG_PTR(std::uint32_t(Context)));
    }
    // Zero tells the navigator not to expand or collapse the place.
    return 0;
}

void TExplainNode::SetDefaultIcon() {
    LoadIcon(IDI_NODE_EXPLANATION);
}

void TExplainNode::SetDefaultName() {
    LoadName(IDS_NODE_EXPLANATION);
}
