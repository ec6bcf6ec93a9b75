#include <gmock/gmock.h>

#include <map>

#include "club/panel_slot.h"
#include "interface/panel_host.h"
#include "shell/navigation.h"
#include "stage/clip.h"
#include "stage/shapes.h"
#include "stage/stage.h"
#include "support/running_club.h"
#include "support/scenario.h"
#include "support/test_server.h"
#include "widgets/labels.h"

// The discount comes from the promo server as a player gets it. Every screen of the club is shown before the
// prices take it and after: whatever amount it changes is a price that it lowers, and wears a badge.
namespace velmora::interface {
namespace {

using shell::Panel;
using stage::Point;
using stage::Rect;

/// An amount on a screen: "$ " and a number, and the group that holds its plate and its picture.
struct Amount {
    std::string text;
    Rect place;
};

struct Badge {
    Point centre;
    double reach;
};

/// What one screen shows: its amounts by their path, its badges, and the inside of its frame.
struct Screen {
    std::map<std::string, Amount> amounts;
    std::vector<Badge> badges;
    std::optional<Rect> insideFrame;
};

void collect(const stage::Node& node, const std::string& path, Screen& screen) {
    if (!node.shown()) return;
    if (const auto* badge = dynamic_cast<const widgets::DiscountBadge*>(&node)) {
        const Point centre = badge->toStage();
        const Point edge = badge->toStage({widgets::DiscountBadge::reach, 0});
        screen.badges.push_back({centre, std::hypot(edge.x - centre.x, edge.y - centre.y)});
        return;
    }
    if (const auto* field = dynamic_cast<const stage::TextField*>(&node)) {
        if (field->text().starts_with("$ "))
            screen.amounts[path] = {field->text(), node.parent()->stageBounds()};
        return;
    }
    const auto* plate = dynamic_cast<const stage::NineSlice*>(&node);
    if (plate != nullptr && plate->picture->name == "ui/panel" && !screen.insideFrame)
        screen.insideFrame = node.stageBounds().inset(12);
    if (const stage::Clip* clip = node.asClip()) {
        int index = 0;
        for (const auto& child : clip->children())
            collect(*child,
                    path + "." + (child->name().empty() ? "#" + std::to_string(index++) : child->name()),
                    screen);
    }
}

bool within(const Rect& inner, const Rect& outer) {
    constexpr double rounding = 1e-6;
    return inner.x >= outer.x - rounding && inner.y >= outer.y - rounding &&
           inner.right() <= outer.right() + rounding && inner.bottom() <= outer.bottom() + rounding;
}

class DiscountBadges : public testing::Scenario, public ::testing::WithParamInterface<int> {
protected:
    DiscountBadges() {
        options.settings = server.settings();
        for (const auto& [name, content] :
             {std::pair{"28/promo.txt", "noodlenight"}, std::pair{"28/adsTypes.txt", "3,2,3"},
              std::pair{"28/ratio.txt", "3"}, std::pair{"28/ratio_shots.txt", "3"},
              std::pair{"28/skip.txt", "2"}, std::pair{"noodlenight/url.txt", "https://example.com/noodles"}})
            server.addPromoFile(name, content);
        server.addPromoFile("28/rabate.txt", std::to_string(GetParam()));
    }
    /// The game goes first, so that the server is not left waiting on a request that it abandoned.
    ~DiscountBadges() override { restart(); }

    /// A bought club with a stripper on the books, candidates to hire and half its liquor sold.
    void buyClub() {
        shell::Record& userVars = root().userVars;
        testing::buyTheClub(userVars);
        userVars[key::beersInventory] = 96;
        // Stamped later than any clock, so that the door makes up no time away: the bills, each charged at
        // the price of its day and so no offer, stay at nothing.
        userVars[key::timeStamp] = 1e15;
        const shell::Row row{shell::StaffType::Stripper, 1};
        userVars.setFlag(key::staff(row), true);
        userVars[key::staffName(row)] = 3;
        userVars[key::staffLvl(row)] = 1;
        record_ = userVars;
    }

    void enterClub() {
        root().userVars = record_;
        shell::gotoLoadingGameplay(root());
        run("until gotoPlace 4 400; frames 30");
        root().staff = 1;
        root().staffTypee = shell::StaffType::Stripper;
        root().constructionWhat = shell::Item::Bar1;
    }

    Screen look(const std::string& name) {
        Screen screen;
        collect(*driver().game().find("interr.panell").node, name, screen);
        return screen;
    }

    /// Every panel, and the candidates behind the roster's hire button, each as it comes to rest.
    std::map<std::string, Screen> lookAtEverything() {
        std::map<std::string, Screen> screens;
        for (int number = 1; number <= 56; ++number) {
            if (!makePanel(root(), number)) continue;
            club::openPanel(root(), static_cast<Panel>(number));
            frames(40);
            screens["panel " + std::to_string(number)] = look("panel " + std::to_string(number));
            club::openPanel(root(), Panel::Hud);
            frames(5);
        }
        club::openPanel(root(), Panel::Roster);
        frames(30);
        tap("interr.panell.boxx_10.boxx_2.mc_2.mc_2");
        frames(30);
        screens["candidates"] = look("candidates");
        club::openPanel(root(), Panel::Hud);
        frames(5);
        return screens;
    }

    testing::TestServer server;
    shell::Record record_;
};

TEST_P(DiscountBadges, StandOnEveryPriceThatTheDiscountLowersInsideTheFrame) {
    run("until gotoPlace 1 2000; settle; until menuu.frame 1 1000; frames 2; settle");
    ASSERT_EQ(root().rabate, GetParam()) << "the discount has come";
    buyClub();
    // Straight from the title: the discount is known, but only the hub pages put it into the prices.
    enterClub();
    const std::map<std::string, Screen> before = lookAtEverything();
    for (const auto& [name, screen] : before)
        EXPECT_THAT(screen.badges, ::testing::IsEmpty()) << name << " wears a badge at full prices";

    shell::gotoSubMenu(root());
    run("frames 30; tap orvikAppsBox.rabate.bt");
    ASSERT_LT(root().cost.safeLevel[2], 3000) << "the rank map puts the discount into the prices";
    enterClub();
    const std::map<std::string, Screen> after = lookAtEverything();

    std::vector<std::string> lowered;
    for (const auto& [name, screen] : after) {
        std::vector<bool> used(screen.badges.size());
        for (const auto& [path, amount] : screen.amounts) {
            const auto full = before.at(name).amounts.find(path);
            if (full == before.at(name).amounts.end() || full->second.text == amount.text) continue;
            lowered.push_back(name);
            const auto on = std::ranges::find_if(screen.badges, [&amount](const Badge& badge) {
                return amount.place.distanceTo(badge.centre) <= badge.reach;
            });
            if (on == screen.badges.end()) {
                ADD_FAILURE() << path << ": " << amount.text << " has no badge, " << full->second.text
                              << " at full price";
                continue;
            }
            used[static_cast<std::size_t>(on - screen.badges.begin())] = true;
            if (!screen.insideFrame) continue;
            const Rect drawn = Rect::around(on->centre, 2 * on->reach, 2 * on->reach);
            EXPECT_TRUE(within(drawn, *screen.insideFrame)) << path << ": its badge is on the frame";
        }
        for (std::size_t i = 0; i < used.size(); ++i)
            EXPECT_TRUE(used[i]) << name << ": a badge on a price that the discount leaves whole";
    }
    // Each price that a player can pay: a candidate, the safe, the promotions, a training, an outfit, an
    // object and the exterior; and the liquor, which a bottle's dollar leaves whole under half off.
    std::vector<std::string> priced{"candidates", "panel 13", "panel 14", "panel 21",
                                    "panel 29",   "panel 52", "panel 53"};
    if (GetParam() > 50) priced.emplace_back("panel 24");
    for (const std::string& name : priced) EXPECT_THAT(lowered, ::testing::Contains(name));
}

INSTANTIATE_TEST_SUITE_P(Discounts, DiscountBadges, ::testing::Values(25, 60),
                         [](const auto& info) { return std::to_string(info.param) + "Percent"; });

}  // namespace
}  // namespace velmora::interface
