/*
 * Implements the options, the choice of language, the ranking of clubs and the page that
 * congratulates the best club. The classes stay private to this file, and callers get them as
 * `Page` pointers from the factory functions at the end. Settings are written straight to the
 * shared game root. Flags on that root tell the ranking page how the player reached it, and it
 * clears each one as it acts on it, so that an arrival counts once.
 */
#include "interface/panels/shared_pages.h"

#include "club/panel_slot.h"
#include "interface/panels/staff_parts.h"
#include "shell/navigation.h"
#include "shell/persistence.h"
#include "widgets/confetti.h"
#include "widgets/drag_list.h"

namespace velmora::interface {
namespace {

using shell::Panel;
using stage::Point;
using stage::Rect;
using texts::Text;
using namespace widgets;

/// In every holder, position 2 is where the options and the ranking are reached from.
constexpr int wayBack = 2;

// Keeps no copy of the settings: a press changes the game root, and the tones and icons are then
// set from the root within the same update.
class OptionsPanel : public Page {
public:
    explicit OptionsPanel(GameRoot& root) : Page(root, "panell_3", slide::fromAbove) {
        constexpr Rect box{130, 50, 540, 390};
        addFrame(box, upper(Text::Options));
        addBackButton(box);
        // The wells start at 100, 202 and 304 and are 92 high, so their middles lie at 146, 248
        // and 350, where the rows of round buttons are centred. Moving one means moving the other.
        double top = 100;
        for (const Text heading : {Text::Graphics, Text::Sound, Text::Language}) {
            addPlate(Plate::Well, {170, top, 460, 92});
            addText("", {186, top + 20, 170, 52}, style::heading.sized(22), upper(heading));
            top += 102;
        }
        for (int n : oneTo(quality_.size())) {
            // Relies on the three quality icons standing next to each other in `Icon`, lowest
            // first: button 3 takes the one two after `QualityLow`.
            const auto icon = static_cast<Icon>(static_cast<int>(Icon::QualityLow) + n - 1);
            quality_[n] =
                &addRoundButton("mc_" + std::to_string(n), {326.0 + 84 * n, 146}, Tone::Violet, icon, 72);
        }
        music_ = &addRoundButton("mc_5", {452, 248}, Tone::Violet, Icon::MusicOn, 72);
        effects_ = &addRoundButton("mc_6", {536, 248}, Tone::Violet, Icon::SoundOn, 72);
        language_ =
            &addRoundButton("mc_7", {494, 350}, Tone::Violet, flagOf(static_cast<int>(root.langue)), 72);
    }

private:
    void update() override {
        GameRoot& game = root();
        for (int n : oneTo(quality_.size())) {
            const auto quality = static_cast<platform::Quality>(n);
            // The button's number is also the value of the quality. The choice is stored and
            // handed to the device in one step, so the two cannot differ here.
            if (quality_[n]->takePress()) game.platform.device.setQuality(game.st_qual = quality);
            quality_[n]->setTone(game.st_qual == quality ? Tone::Pink : Tone::Violet);
        }
        // Both flags say what is silenced, so true means off.
        if (music_->takePress()) game.noMuz = !game.noMuz;
        if (effects_->takePress()) game.noSfx = !game.noSfx;
        music_->setIcon(game.noMuz ? Icon::MusicOff : Icon::MusicOn);
        effects_->setIcon(game.noSfx ? Icon::SoundOff : Icon::SoundOn);
        if (language_->takePress()) open(Panel::Language);
        if (backButton()->takePress()) open(wayBack);
    }

    Numbered<Button*, 3> quality_{};
    Button* music_ = nullptr;
    Button* effects_ = nullptr;
    Button* language_ = nullptr;
};

// The present language is marked once, during construction. That is enough, because choosing
// another leaves for the options page.
class LanguagePanel : public Page {
public:
    explicit LanguagePanel(GameRoot& root) : Page(root, "panell_4", slide::fromAbove) {
        constexpr Rect box{60, 50, 680, 390};
        addFrame(box, upper(Text::Language));
        addBackButton(box);
        for (int n : oneTo(flags_.size())) {
            const auto [row, column] = std::div(n - 1, 3);
            const auto language = static_cast<texts::Language>(n);
            flags_[n] =
                &addButton("mc_" + std::to_string(n), {96.0 + 205 * column, 102.0 + 78 * row, 197, 64},
                           language == root.langue ? Tone::Pink : Tone::Violet, flagOf(n),
                           std::string(texts::nativeName(language)));
            // Keeps the label from being upper-cased, so a language's name appears as `nativeName`
            // spells it.
            flags_[n]->upperCase = false;
        }
    }

private:
    void update() override {
        for (int n : oneTo(flags_.size())) {
            if (!flags_[n]->takePress()) continue;
            // The button's number doubles as the language's value, as it does where the buttons
            // are made.
            shell::chooseLanguage(root(), static_cast<texts::Language>(n));
            open(Panel::Options);
        }
        if (backButton()->takePress()) open(Panel::Options);
    }

    Numbered<Button*, texts::languageCount> flags_{};
};

class TopClubsPanel : public Page {
public:
    explicit TopClubsPanel(GameRoot& root) : Page(root, "panell_8", slide::fromBelow) {
        constexpr Rect box{70, 34, 660, 434};
        // Comes before anything reads the ranking: `addRow` asks the root which club holds a
        // place, and the opening scroll uses `root.rank`.
        shell::clubRank(root);
        addFrame(box, upper(Text::TopClubs));
        Widget& heads = addGroup("boxx_2", {0, 72});
        heads.addText("txx_3", {104, 0, 90, 28}, style::note, upper(Text::Rank));
        heads.addText("txx_1", {200, 0, 290, 28}, style::note, upper(Text::Establishment));
        heads.addText("txx_2", {520, 0, 160, 28}, style::note, upper(Text::Value));
        // Whole rows only: the list opens on a row's edge, with the player's row in the middle.
        auto& list = add<DragList>("boxx_1", root, Rect{100, 100, 600, pitch * shownRows},
                                   pitch * shell::clubCount, 0.2);
        for (int place : oneTo(shell::clubCount)) addRow(list, place);
        // At rank 20 the list moves down 16 rows, so place 17 comes first and the player stands
        // fourth of the eight. The clamp stops it at either end: rank 3 opens at the top, and the
        // last places fill the window. A visit from the rank map skips the scroll.
        if (!root.fromRankMap)
            list.scrollTo(pitch * std::clamp(root.rank - shownRows / 2, 0, shell::clubCount - shownRows));
        addBackButton(box, Icon::No);
        // Thrown over the player's row, which the list brings into view.
        auto& confetti = add<Confetti>("confetti", root, Confetti::Variant::Upward);
        confetti.moveTo({560, 300});
        // Reads what `addRow` found, so the rows must have been added by now.
        if (levelUp_) confetti.gotoAndStop(2);
    }

private:
    // The height of a row with the gap of 3 below it. Eight rows make a window 352 high.
    static constexpr double pitch = 44;
    static constexpr int shownRows = 8;

    void addRow(Widget& list, int place) {
        const int club = root().club.clubAt(place);
        const bool own = club == shell::playersClub;
        // Places count from 1 and offsets from 0, so place 3 starts at 88.
        Widget& row = list.addGroup("mc_" + std::to_string(place), {0, pitch * (place - 1)});
        row.addPlate(own ? Plate::ActiveCard : Plate::Card, {104, 0, 592, pitch - 3});
        row.addText("txx_3", {120, 4, 58, 32}, style::heading.sized(22), numberText(place));
        row.addText("txx_1", {200, 4, 290, 32}, style::label, shell::Ranking::name(club));
        // The player's value comes from the user record, the other clubs' from the ranking's own
        // figures.
        row.addText("txx_2", {520, 4, 160, 32}, style::money,
                    shell::money(own ? userVars()[key::clubValue] : shell::Ranking::value(club)));
        if (place == 1) row.addPicture("icons/trophy", Point{190, 20}, 0.7);
        // `own` has to be tested first: the exchange clears the flag, and another club's row would
        // otherwise use it up before the player's is reached.
        if (own && std::exchange(root().fromLevelUp, false)) {
            row.addGroup("lvlUpBoxx").addPicture("icons/upgraded", Point{500, 20}, 0.8);
            levelUp_ = true;
        }
    }

    void update() override {
        constexpr int rankToAskAt = 18;
        GameRoot& game = root();
        if (!backButton()->takePress()) return;
        // The flag is cleared only on leaving, because the constructor needs it to decide on the
        // scroll.
        if (std::exchange(game.fromRankMap, false)) return open(wayBack);
        if (!std::exchange(game.fromRankUp, false)) return open(Panel::Office);
        // The offer is made only after a rise in rank, at place 18 or better, if it has not been
        // made before and the record's entry is off. Rank 19 just closes the panel.
        if (game.rateGame || !userVars().isOff(key::rateGame) || game.rank > rankToAskAt)
            return club::closePanel(game);
        // Set before the offer opens, so that the test above turns down a second one.
        game.rateGame = true;
        open(Panel::RatingOffer);
    }

    bool levelUp_ = false;
};

// Has no back button: Continue is the one way out that the page itself serves, and it leads to the
// sub menu rather than to another panel.
class BestClubPanel : public Page {
public:
    explicit BestClubPanel(GameRoot& root) : Page(root, "panell_55", slide::fromBelow) {
        addFrame({60, 44, 680, 416}, upper(Text::Congrats));
        addSpotlitFigure(*this, "", {200, 412}, {Build::Woman, 1, 17, 1}, Motion::Cheer);
        addPicture("icons/trophy", Point{520, 128}, 1.7);
        addText("txx_1", {340, 174, 360, 64}, style::title, upper(Text::BecameBestClub));
        addText("txx_2", {340, 244, 360, 64}, style::heading, upper(Text::CostumeUnlocked));
        addText("txx_3", {340, 314, 360, 44}, style::body, tx(Text::StayTuned));
        continue_ = &addButton("mc_1", {400, 370, 240, 58}, Tone::Pink, Icon::Next, tx(Text::Continue));
    }

private:
    void update() override {
        if (continue_->takePress()) shell::gotoSubMenu(root());
    }

    Button* continue_ = nullptr;
};

}  // namespace

// The caller owns the page. Pages go on using `root` in their updates, so it has to outlive them.
std::unique_ptr<Page> makeOptionsPanel(GameRoot& root) {
    return std::make_unique<OptionsPanel>(root);
}
std::unique_ptr<Page> makeLanguagePanel(GameRoot& root) {
    return std::make_unique<LanguagePanel>(root);
}
std::unique_ptr<Page> makeTopClubsPanel(GameRoot& root) {
    return std::make_unique<TopClubsPanel>(root);
}
std::unique_ptr<Page> makeBestClubPanel(GameRoot& root) {
    return std::make_unique<BestClubPanel>(root);
}

}  // namespace velmora::interface
