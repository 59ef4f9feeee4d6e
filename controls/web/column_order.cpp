#include "controls/web/column_order.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

using emscripten::val;

namespace {

// The named control's attribute that lists the ids of its captions.
constexpr auto NamedBy = "aria-labelledby";
// What separates the ids in that list (HTML's white space).
constexpr auto IdSeparators = " \t\n\f\r";
// The class of the element that opens a group, which the style sheet sets apart.
constexpr auto GroupStart = "group-start";

struct Place {
  int top;
  int left;
};

// Where the program put the element in the window: its own style, whatever the column made of it.
Place PlaceInWindow(const val& element) {
  const val style = element["style"];
  const val parse = val::global("parseInt");
  return {parse(style["top"]).as<int>(), parse(style["left"]).as<int>()};
}

// Each element's group, as the index of the control its captions name, else its own.
std::vector<int> Groups(const std::vector<val>& elements) {
  std::unordered_map<std::string, int> by_id;
  for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
    const std::string id = elements[i]["id"].as<std::string>();
    if (!id.empty()) by_id[id] = i;
  }
  std::vector<int> groups(elements.size());
  std::iota(groups.begin(), groups.end(), 0);
  for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
    const val named_by = elements[i].call<val>("getAttribute", std::string(NamedBy));
    if (named_by.isNull()) continue;
    // Split by hand: a string stream would bring the library's streams and locales into the
    // module, twice its size otherwise, which a phone on a slow network waits for.
    const std::string ids = named_by.as<std::string>();
    std::size_t end = 0;
    for (std::size_t start;
         (start = ids.find_first_not_of(IdSeparators, end)) != std::string::npos;) {
      end = std::min(ids.find_first_of(IdSeparators, start), ids.size());
      const auto caption = by_id.find(ids.substr(start, end - start));
      if (caption != by_id.end()) groups[caption->second] = i;
    }
  }
  return groups;
}

}  // namespace

void OrderForOneColumn(val client) {
  const val children = val::global("Array").call<val>("from", client["children"]);
  std::vector<val> elements;
  for (int i = 0; i < children["length"].as<int>(); ++i) elements.push_back(children[i]);
  const std::vector<int> groups = Groups(elements);
  // By the group's control's place, then by the element's own.
  std::vector<std::tuple<int, int, int, int, int>> places;
  for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
    const Place control = PlaceInWindow(elements[groups[i]]);
    const Place own = PlaceInWindow(elements[i]);
    places.emplace_back(control.top, control.left, own.top, own.left, i);
  }
  std::sort(places.begin(), places.end());
  int previous_group = -1;
  for (int order = 0; order < static_cast<int>(places.size()); ++order) {
    const int i = std::get<4>(places[order]);
    elements[i]["style"].set("order", order);
    elements[i]["classList"].call<void>("toggle", std::string(GroupStart),
                                        groups[i] != previous_group);
    previous_group = groups[i];
  }
}
