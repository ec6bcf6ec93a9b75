/*
 * Builds the Fields that a dotted path leads through. Each holds closures that read, write or look
 * up a member, and `at` steps along the path by calling `member`. Those that `of` makes here
 * capture references, so such a Field must not outlive its node or value.
 */
#include "stage/field.h"

#include "stage/node.h"

namespace velmora::stage {

Field Field::at(std::string_view path) const {
    if (!member) return {};
    const auto dot = path.find('.');
    // Without a dot, `dot` is npos, and substr then takes the whole path as the name.
    const Field next = member(path.substr(0, dot));
    return dot == std::string_view::npos ? next : next.at(path.substr(dot + 1));
}

Field Field::constant(std::string text) {
    return {.read = [text = std::move(text)] { return text; }};
}

Field Field::number(std::function<double()> get, std::function<void(double)> set) {
    return {.read = [get = std::move(get)] { return numberText(get()); }, .write = std::move(set)};
}

Field Field::record(std::function<Field(std::string_view)> member) {
    return {.member = std::move(member)};
}

Field Field::of(Node& node) {
    return {.read = [&node] { return node.describe(); },
            .member = [&node](std::string_view name) { return node.field(name); },
            .node = &node};
}

Field Field::of(double& value) {
    return number([&value] { return value; }, [&value](double written) { value = written; });
}

Field Field::of(std::string& value) {
    return {.read = [&value] { return value; },
            .write = [&value](double written) { value = numberText(written); }};
}

Field Field::of(bool& flag) {
    return number([&flag] { return flag ? 2 : 1; }, [&flag](double written) { flag = written == 2; });
}

}  // namespace velmora::stage
