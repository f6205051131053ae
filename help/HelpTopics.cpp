/*
 * Holds the topic tree as a fixed table and finds a topic's file in it by the node's shown text.
 */
#include "help/HelpTopics.h"

#include <array>

namespace corv::help {

namespace {

// A parent must stand before its children, as child8 does before child9: HelpWindow builds the
// tree in one pass and looks up parents already added. Texts should stay distinct, since the
// lookup goes by text.
constexpr std::array<TopicNode, 16> kNodes = {{
    {"ar", "Add/Remove", "", ""},
    {"pf", "Program Features", "", ""},
    {"m", "Trouble Shooting", "", "trouble.rtf"},
    {"n", "Brenquill", "", "Brenquill.rtf"},
    {"nn", "Restore Factory Settings", "", "factory.rtf"},
    {"child1", "Install", "ar", "Install.rtf"},
    {"child2", "Uninstall", "ar", "uninstall.rtf"},
    {"child4", "Moving Objects", "pf", "move.rtf"},
    {"child8", "Control Box", "pf", ""},
    {"child9", "Accessing the Control Panel", "child8", "Control.rtf"},
    {"child10", "Water Tab", "child8", "water.rtf"},
    {"child11", "Fish Tab", "child8", "Fish.rtf"},
    {"child12", "Scenery Tab", "child8", "Scenery.rtf"},
    {"child13", "Settings Tab", "child8", "Settings.rtf"},
    {"child14", "Artifacts Tab", "child8", "artifacts.rtf"},
    {"child15", "Plants Tab", "child8", "plants.rtf"},
}};

}  // namespace

std::span<const TopicNode> TopicNodes() { return kNodes; }

std::optional<std::string_view> TopicFileFor(std::string_view nodeText) {
  for (const TopicNode& node : kNodes) {
    // "Control Box" matches but has no file, so it ends in nullopt just as an unknown text does.
    if (node.text == nodeText && !node.file.empty()) return node.file;
  }
  return std::nullopt;
}

}  // namespace corv::help
