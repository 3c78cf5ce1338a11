// A sound of the topic tree.
#include "sound_node.h"

#include "data_files_list.h"
#include "labdesk_state.h"
#include "new_sound.h"
#include "owl/module.h"
#include "platform/paths.h"

TSoundNode::TSoundNode(std::int32_t key, std::int32_t resId) : ResId(resId) {
    const std::string path = DataFiles ? DataFiles->FilePath(key) : std::string();
    if (path.empty()) {
        return;
    }
    try {
        Module =
            std::make_unique<TModule>(platform::ResolvePath(platform::TranslatePath(path)).c_str());
    } catch (const TXInvalidModule&) {
        Module.reset();  // the node stays without a sound
    }
}

TSoundNode::~TSoundNode() {
    ClearCurrentSound();  // the sound's resource lives in the module
    Module.reset();
}

int TSoundNode::Activate(TNodeReference*) {
    // Cleared before the module test, so activating a node without a module still ends the sound
    // that was current.
    ClearCurrentSound();
    if (!Module) {
        return 0;
    }
    ReplaceCurrentSound(std::make_unique<TNewSound>(long(ResId), Module.get()));
    // A resource id outside 1 to 65535, or one the module lacks, leaves the new sound invalid; its
    // Play then does nothing, so no test is needed here.
    CurrentSound->Play();
    // Zero keeps TTreeBrowser::ActivateItem from toggling the line.
    return 0;
}

void TSoundNode::SetDefaultIcon() {
    LoadIcon(IDI_NODE_SOUND);
}

void TSoundNode::SetDefaultName() {
    LoadName(IDS_NODE_SOUND);
}
