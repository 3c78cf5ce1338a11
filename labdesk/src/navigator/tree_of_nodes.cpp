// Reading the topic tree file.
#include "tree_of_nodes.h"

#include <fstream>
#include <iterator>

#include "association_array.h"
#include "explain_node.h"
#include "hostlink/string_helpers.h"
#include "labdesk_state.h"
#include "movie_node.h"
#include "platform/paths.h"
#include "problem_node.h"
#include "section_node.h"
#include "simulation_node.h"
#include "sound_node.h"
#include "tree_record.h"
#include "win/windows.h"

// The root has no description and no parent. It exists before any reading starts, so a file that
// cannot be opened still leaves a usable tree.
TTreeOfNodes::TTreeOfNodes() : Root(nullptr, nullptr, 0, 0) {
    Descriptions.reserve(10);
}

TTreeOfNodes::TTreeOfNodes(const char* path) : TTreeOfNodes() {
    std::ifstream in;
    if (path) {
        in.open(platform::ResolvePath(platform::TranslatePath(path)), std::ios::binary);
    }
    if (!path || !in) {
        ::MessageBox(nullptr, "Can not open tree file", "Error", MB_OK);
        return;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    Read(bytes.data(), bytes.size());
}

std::unique_ptr<TTreeOfNodes> TTreeOfNodes::FromBytes(const std::uint8_t* data, std::size_t size) {
    // Places keep pointers to their parents, and the first level points at Root inside this
    // object, so the tree is made on the heap and only its pointer is handed over.
    std::unique_ptr<TTreeOfNodes> tree(new TTreeOfNodes());
    tree->Read(data, data ? size : 0);
    return tree;
}

TTreeOfNodes::~TTreeOfNodes() = default;

std::shared_ptr<TNodeDescription> TTreeOfNodes::MakeDescription(const TTreeRecord& record) {
    switch (record.kind) {
        case nkSection:
            return std::make_shared<TSectionNode>();
        case nkSimulation: {
            // Only the low 16 bits of param2 select the string: 0x10005 reads string 5.
            const std::string identifier =
                TmpString(std::uint16_t(record.param2), &GetLabdeskModule());
            return std::make_shared<TSimulationNode>(identifier.c_str());
        }
        case nkMovie:
            return std::make_shared<TMovieNode>(record.param1);
        case nkSound:
            return std::make_shared<TSoundNode>(record.param1, record.param2);
        case nkProblem:
            return std::make_shared<TProblemNode>(record.param1, record.param2);
        case nkExplanation:
            return std::make_shared<TExplainNode>(record.param1, record.param2);
        default:
            return nullptr;
    }
}

void TTreeOfNodes::Read(const std::uint8_t* data, std::size_t size) {
    TAssociationArray<TNodeReference*, std::int32_t> places(10);
    // The root stands under id 0, so records with parentId 0 become its children.
    places.Add(&Root, 0);
    // An incomplete record at the end is ignored: 70 bytes give two records, since 64 + 32 exceeds
    // 70.
    for (std::size_t at = 0; at + TTreeRecord::kSize <= size; at += TTreeRecord::kSize) {
        const TTreeRecord record = TTreeRecord::FromBytes(data + at);
        std::shared_ptr<TNodeDescription> description;
        if (record.kind == nkLink) {
            // Only a place seen earlier (never the root) can be shared.
            if (record.param2 == 0 || !places.HasKey(record.param2)) {
                continue;
            }
            // A link shares the description of the place whose id is in param2, not that place's
            // children. It is neither initialised again nor added to Descriptions, so its picture
            // and name are those of the target.
            description = places.Find(record.param2)->value->SharedDescription();
            if (!description) {
                continue;
            }
        } else {
            description = MakeDescription(record);
            if (!description) {
                continue;  // an unknown kind
            }
            // Held weakly here; the places own the descriptions, and a description goes when the
            // last place sharing it does.
            Descriptions.push_back(description);
            description->Init(record);
        }
        TNodeReference* parent = places.Find(record.parentId)->value;
        TNodeReference* place = parent->AddChild(std::make_unique<TNodeReference>(
            std::move(description), parent, std::int16_t(record.kind),
            std::int16_t(record.visibility)));
        // Registered only now, so a link cannot name itself. Links are registered too and can
        // serve as parent or target of later records.
        places.Add(place, record.id);
    }
}
