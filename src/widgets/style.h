#pragma once

#include "stage/text_block.h"

namespace velmora::widgets {

namespace color {
using stage::Color;
inline constexpr Color ink = Color::rgb(0x140a24);
inline constexpr Color night = Color::rgb(0x1f1238);
inline constexpr Color panel = Color::rgb(0x33205c);
inline constexpr Color velvet = Color::rgb(0x8c1d54);
inline constexpr Color paper = Color::rgb(0xfff4e6);
inline constexpr Color lilac = Color::rgb(0xcdb8f5);
inline constexpr Color pink = Color::rgb(0xff3d9a);
inline constexpr Color cyan = Color::rgb(0x35e0e8);
inline constexpr Color gold = Color::rgb(0xffc93c);
inline constexpr Color green = Color::rgb(0x4fd67a);
inline constexpr Color red = Color::rgb(0xff5a4f);
}  // namespace color

/// Vary these with `sized`, `colored` and `aligned` rather than making new ones.
namespace style {
using stage::Face;
using stage::TextStyle;
inline constexpr TextStyle title{.size = 25, .color = color::paper, .face = Face::Display, .outline = 2};
inline constexpr TextStyle heading{.size = 19, .color = color::gold, .face = Face::Display, .outline = 1.5};
inline constexpr TextStyle label{.size = 19, .color = color::paper, .face = Face::Display, .outline = 1.8};
inline constexpr TextStyle money = label.colored(color::green);
inline constexpr TextStyle body{.size = 18, .color = color::paper};
inline constexpr TextStyle note{.size = 14, .color = color::lilac};
/// On paper.
inline constexpr TextStyle inked{.size = 18, .color = color::ink};
}  // namespace style

/// Pink is the main action, green confirms and pays, red cancels, violet is everything else.
enum class Tone { None, Card, Pink, Green, Red, Violet, Gold, Cyan };

/// The shared backgrounds, each of which stretches over any box.
enum class Plate { Panel, Card, ActiveCard, Well, Paper, Ribbon, Glow, BarTrack, BarFill };

}  // namespace velmora::widgets
