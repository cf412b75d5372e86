#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tools/artwork/Sketch.hpp"

// The shared vocabulary of the plant pictures: one palette, one way of drawing a leaf, a strap,
// a frond, a pot and the backdrop, so that every species comes out in the same hand.
namespace artwork {

// A leaf's colours: its face, the shaded half beyond the midrib, and the veins.
struct Tone {
  std::string_view fill;
  std::string_view shade;
  std::string_view vein;
};

namespace tone {
inline constexpr Tone leaf{"3FA465", "2F8A53", "93DDAE"};
inline constexpr Tone deep{"2A7D4C", "1F653D", "6FC592"};
inline constexpr Tone glossy{"2B8048", "1F663A", "9ADBB0"};
inline constexpr Tone dark{"1F5E3B", "174B2F", "5DA57D"};
inline constexpr Tone bright{"6BCB5E", "51AF48", "C2F2A8"};
inline constexpr Tone lime{"A9D95B", "8CC045", "E6F8B8"};
inline constexpr Tone sage{"7DB59A", "649C82", "C6E6D6"};
inline constexpr Tone jade{"5FB273", "4A985F", "A7DDB3"};
inline constexpr Tone burgundy{"5B2639", "45192B", "B2566F"};
inline constexpr Tone purple{"7D3F98", "62307B", "C690DE"};
inline constexpr Tone silver{"A9C7B8", "8FB09F", "E3F0E8"};
}  // namespace tone

namespace colour {
inline constexpr std::string_view white = "F4F1E6";
inline constexpr std::string_view cream = "F1E7B8";
inline constexpr std::string_view yellow = "F6CF4A";
inline constexpr std::string_view gold = "E9B53A";
inline constexpr std::string_view orange = "F39A2B";
inline constexpr std::string_view red = "D83A3F";
inline constexpr std::string_view pink = "EE84AB";
inline constexpr std::string_view magenta = "C4417F";
inline constexpr std::string_view violet = "8C5CCB";
inline constexpr std::string_view blue = "4C7FE0";
inline constexpr std::string_view stem = "3D7A45";
inline constexpr std::string_view wood = "8A5B3C";
inline constexpr std::string_view woodDark = "684228";
inline constexpr std::string_view stone = "8E938A";
inline constexpr std::string_view soil = "3A291C";
inline constexpr std::string_view clay = "BC6A40";
inline constexpr std::string_view clayShade = "9E5534";
inline constexpr std::string_view clayRim = "D07D50";
}  // namespace colour

enum class LeafShape {
  ovate,     // widest below the middle, pointed
  elliptic,  // widest in the middle
  lance,     // narrow, long point
  heart,     // notched base, pointed tip
  round,     // coin or pad
  paddle,    // widest near the top (fiddle leaf)
  arrow,     // deep lobes at the base (alocasia)
  blade,     // long and straight-sided (snake plant, cast iron plant)
};

// The outline of a leaf standing on (0, 0) with its tip at (0, -length).
D leafOutline(LeafShape shape, double length, double width);

struct LeafStyle {
  LeafShape shape = LeafShape::ovate;
  bool shaded = true;  // the half beyond the midrib darker
  bool midrib = true;
  int veins = 0;  // pairs of side veins
  // Markings drawn inside the leaf, in its own coordinates (base at 0,0, tip at 0,-length).
  std::function<void(Sketch&, double length, double width)> marks;
  // Holes and slits, drawn in black in the same coordinates, cut out of the leaf.
  std::function<void(Sketch&, double length, double width)> cuts;
};

// A leaf whose stalk end is at `base`, turned `angle` degrees clockwise from upright.
void leaf(Sketch& s, Pt base, double angle, double length, double width, const Tone& tone,
          const LeafStyle& style = {});

// A band laid along a curve, `width(t)` wide at each point (t from 0 to 1). `side` draws only
// the half to the right of the curve (+1), to the left (-1), or both (0).
void ribbon(Sketch& s, const Curve& c, const std::function<double(double)>& width,
            std::string_view colour, int side = 0, std::string_view extra = {});
// Width profiles for ribbon.
std::function<double(double)> taper(double base, double tip);
std::function<double(double)> strap(double widest);  // narrow base, broad belly, pointed tip

// A strap leaf: a ribbon in the tone's colours, shaded on one half.
void strapLeaf(Sketch& s, const Curve& c, double widest, const Tone& tone, bool midrib = true);

void stem(Sketch& s, const Curve& c, double width, std::string_view colour);

// A frond: leaflets in pairs along `rachis`, `leaflet` long at the base and shorter to the tip.
void frond(Sketch& s, const Curve& rachis, double leaflet, int pairs, const Tone& tone,
           double spread = 60, double widthRatio = 0.28);

// Five (or `count`) rounded petals around a centre.
void blossom(Sketch& s, Pt c, double r, std::string_view petal, std::string_view centre,
             int count = 5, double turn = 0);

// Direction of an angle in degrees clockwise from upright.
Pt heading(double degrees);

// The backdrop of every plant picture, 200 x 200.
void backdrop(Sketch& s);
// The pot every plant stands in: rim top centred at (cx, rimY). Returns where stems start.
Pt pot(Sketch& s, double cx = 100, double rimY = 136, double topWidth = 64, double height = 40);

}  // namespace artwork
