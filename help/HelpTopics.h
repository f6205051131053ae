#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace corv::help {

// One node of the topic tree. The key only names a parent; the text is what the user sees
// and what picks the topic file.
struct TopicNode {
  std::string_view key;
  std::string_view text;
  std::string_view parentKey;  // empty: a root node
  std::string_view file;       // empty: the node has no topic of its own
};

// The sixteen nodes in the order they are added to the tree.
std::span<const TopicNode> TopicNodes();

// The topic file of the node with exactly this text (letter case included), if it has one.
std::optional<std::string_view> TopicFileFor(std::string_view nodeText);

// What the view shows for a node that only groups other nodes.
inline constexpr std::string_view kSelectSubMenu = "Select a Sub-Menu";

}  // namespace corv::help
