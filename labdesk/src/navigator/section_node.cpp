// A section of the topic tree.
#include "section_node.h"

int TSectionNode::Activate(TNodeReference*) {
    return 1;
}

void TSectionNode::SetDefaultIcon() {
    LoadIcon(IDI_NODE_SECTION);
}

void TSectionNode::SetDefaultName() {
    LoadName(IDS_NODE_SECTION);
}
