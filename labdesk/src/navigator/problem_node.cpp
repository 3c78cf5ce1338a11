// A problem of the topic tree.
#include "problem_node.h"

#include "data_files_list.h"
#include "labdesk_state.h"
#include "my_wwm.h"
#include "problem/value_problem.h"
#include "problem_record.h"

// Reads its problem block from the data file anew on each activation and opens a problem window
// from it. Any step that fails ends the activation quietly here, though ReadBlock shows its own
// message when the file cannot be opened.
TProblemNode::TProblemNode(std::int32_t key, std::int32_t blockId) : Key(key), BlockId(blockId) {}

int TProblemNode::Activate(TNodeReference*) {
    if (!DataFiles) {
        return 0;
    }
    const auto block = DataFiles->ReadBlock(Key, BlockId);
    if (!block) {
        return 0;
    }
    const auto record = TProblemRecord::Parse(block->data(), block->size());
    if (!record || record->kind != 0 || !ManagerClient) {
        return 0;
    }
    // The first three parameters are stored as 32 bits but passed on as 16, so 65537 arrives as 1.
    auto* problem = new TValueProblem(*ManagerClient, Name.c_str(), std::int16_t(record->param1),
                                      std::int16_t(record->param2), std::int16_t(record->param3),
                                      record->real1, record->real2, record->param4);
    problem->Create();  // the desktop client owns the window from now on
    SetNodeFrameIcon(*problem, IDI_NODE_PROBLEM);
    return 0;
}

void TProblemNode::SetDefaultIcon() {
    LoadIcon(IDI_NODE_PROBLEM);
}

void TProblemNode::SetDefaultName() {
    LoadName(IDS_NODE_PROBLEM);
}
