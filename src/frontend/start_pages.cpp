/*
 * Asks the questions that stand before and after a game, continue or start anew, connect or skip,
 * leave or stay, and carries out the answers. `QuestionPage` lays out the question and its two
 * buttons; the pages built on it read the presses in `update`. What the player wanted travels
 * between pages in two flags of the root, `fromWantContinue` and `fromWantNewGame`: the
 * existing-game page raises one and opens the connect page, which acts on it after a sign-in or a
 * skip. A wait for the server or a profile is a count of updates, with the page out of view.
 */
#include "frontend/pages.h"
#include "interface/panels/staff_parts.h"
#include "shell/navigation.h"
#include "shell/persistence.h"
#include "shell/services.h"
#include "stage/field.h"

namespace velmora::frontend {
namespace {

using texts::Text;
using namespace widgets;

void startIntro(GameRoot& root) {
    root.cutsceneNb = shell::introCutscene;
    shell::gotoCutScene(root);
}

/// The boss asks a question with two answers, `mc_1` and `mc_2`. While it is busy the page is out of view.
class QuestionPage : public Page {
protected:
    struct Answer {
        Icon icon;
        Text label;
        Tone tone;
    };
    static constexpr stage::Rect frameBox{70, 66, 660, 356};

    QuestionPage(GameRoot& root, std::string symbol, Text title, Text question, Answer first, Answer second)
        : Page(root, std::move(symbol), slide::fromAbove) {
        addFrame(frameBox, upper(title));
        interface::addSpotlitFigure(*this, "", {180, 380}, bossLook, Motion::Shrug, 2);
        addPlate(Plate::Paper, {280, 126, 420, 170});
        message_ = &addText("txx_1", {300, 138, 380, 146}, style::inked.sized(21), tx(question));
        first_ = &addButton("mc_1", {280, 322, 204, 60}, first.tone, first.icon, tx(first.label));
        second_ = &addButton("mc_2", {496, 322, 204, 60}, second.tone, second.icon, tx(second.label));
    }

    // The page is moved down by a stage height, not closed, so its `update` goes on counting the
    // wait and can bring it back.
    void setBusy(bool busy) { restingPlace.y = busy ? stage::stageHeight : 0; }

    /// The page's own record, `stade` and `timer`, as the variable editor shows it.
    stage::Field field(std::string_view name) override {
        if (name != "allVars") return Page::field(name);
        return stage::Field::record([this](std::string_view wanted) {
            if (wanted == "stade") return stage::Field::constant(static_cast<double>(stade()));
            return stage::Lookup(wanted)("timer", timer_).found();
        });
    }
    virtual int stade() const { return 1; }
    // Takes one off the count at each call and is true once it stands at zero: a count of 2 gives
    // false, false, true. At zero it stays true, so callers test the waiting state first.
    bool timedOut() { return timer_ == 0 || (--timer_, false); }
    void reportFailure() { message_->setText(tx(Text::ConnectionProblem)); }

    // Finds the page afresh for a reply that may come after it has gone; the callbacks hold the
    // root, not the page. Callers must check for null. The cast relies on `menuu` being a
    // `Holder`.
    template <class T>
    static T* shownIn(const GameRoot& root) {
        return root.menuu != nullptr && root.menuu->onStage() ? static_cast<Holder*>(root.menuu)->pageAs<T>()
                                                              : nullptr;
    }

    Button* first_ = nullptr;
    Button* second_ = nullptr;
    int timer_ = 0;

private:
    stage::TextField* message_ = nullptr;
};

/// Continue, or a new game. The testing variant goes past the server and the rank map.
class ExistingGamePage : public QuestionPage {
public:
    ExistingGamePage(GameRoot& root, bool testing)
        : QuestionPage(root, testing ? "Symbol52copy38_92" : "Symbol52copy25_78", Text::ExistingGame,
                       Text::ExistingGameQuestion, {Icon::Next, Text::Continue, Tone::Pink},
                       {Icon::NewGame, Text::NewGame, Tone::Green}),
          testing_(testing) {
        addBackButton(frameBox);
    }

private:
    // A continue that had to sign in first arrives here with the flag still up. It passes into the
    // button's `act`, and is cleared in the same step so that a later visit does not inherit it.
    void setUp() override { first_->act = std::exchange(root().fromWantContinue, false); }

    void update() override {
        setBusy(loading_);
        if (loading_ && timedOut()) fallBackOnLocalSave();
        if (backButton()->takePress()) open(MainPage::HomeAgain);
        if (first_->takePress()) continueGame();
        if (!second_->takePress()) return;
        if (testing_) return startIntro(root());
        root().fromWantNewGame = true;
        open(MainPage::Connect);
    }

    // `loading_` falls first: the page returns to view at the next update, and the check handed to
    // `loadVarsStart` answers false from then on. Without a local save the player stays here with
    // the failure message.
    void fallBackOnLocalSave() {
        loading_ = false;
        if (!shell::hasLocalSave(root())) return reportFailure();
        shell::loadGo(root());
        shell::gotoSubMenu(root());
    }

    // Without a stored profile the wish is noted in the root and the connect page takes over. With
    // one, the server has 180 counted updates to answer before the local save is used instead.
    void continueGame() {
        GameRoot& game = root();
        if (testing_) {
            shell::loadGo(game);
            return shell::gotoLoadingGameplay(game);
        }
        shell::loadfacebookProfileId(game);
        if (game.facebookProfileId.empty()) {
            game.fromWantContinue = true;
            return open(MainPage::Connect);
        }
        loading_ = true;
        timer_ = 180;
        game.username = game.facebookProfileId;
        shell::loadVarsStart(game, [&game] {
            const auto* page = shownIn<ExistingGamePage>(game);
            return page != nullptr && page->loading_;
        });
    }

    int stade() const override { return loading_ ? 2 : 1; }

    bool testing_;
    bool loading_ = false;
};

// Works through `State`: a press on Connect leads to `CarryOut`, which either finishes the job or,
// lacking a profile, goes to `SigningIn` and then `AwaitingProfile`. A linked profile leads back
// to `CarryOut`, a failure to `Idle`.
class ConnectPage : public QuestionPage {
public:
    explicit ConnectPage(GameRoot& root)
        : QuestionPage(root, "Symbol52copy35_86", Text::SaveGame, Text::ConnectInvitation,
                       {Icon::No, Text::Skip, Tone::Violet}, {Icon::Yes, Text::Connect, Tone::Green}) {
        addBackButton(frameBox);
    }

private:
    enum class State { Idle = 1, CarryOut, SigningIn, AwaitingProfile };

    void enter(State state, int frames = 0) { stade_ = state, timer_ = frames; }

    void update() override {
        GameRoot& game = root();
        setBusy(stade_ != State::Idle);
        if (stade_ == State::CarryOut) carryOut();
        if (stade_ == State::SigningIn && timedOut()) askForProfile();
        if (stade_ == State::AwaitingProfile && timedOut()) {
            enter(State::Idle);
            reportFailure();
        }
        // Going back drops both wishes, so a later visit cannot carry out an old one.
        if (backButton()->takePress()) {
            game.fromWantContinue = game.fromWantNewGame = false;
            open(MainPage::HomeAgain);
        }
        if (first_->takePress()) skip();
        if (!second_->takePress()) return;
        shell::loadfacebookProfileId(game);
        // The wish is carried out at the next update. With neither flag up there is nothing to go
        // on with, and the press changes no state.
        if (game.fromWantContinue || game.fromWantNewGame) enter(State::CarryOut);
    }

    void carryOut() {
        GameRoot& game = root();
        if (game.facebookProfileId.empty()) {
            enter(State::SigningIn, shell::profileAskedAfterFrames);
            return shell::logInFacebook(game);
        }
        game.username = game.facebookProfileId;
        // The flag is left up here on purpose of the next page, whose `setUp` reads and clears it.
        if (game.fromWantContinue) open(MainPage::ExistingGame);
        if (game.fromWantNewGame) startIntro(game);
    }

    void askForProfile() {
        enter(State::AwaitingProfile, shell::profileAwaitedFrames);
        // A refusal enters `AwaitingProfile` again with a count of zero, so the next check times
        // out at once and the failure is reported in one place.
        shell::getFacebookProfile(root(), [&game = root()](bool linked) {
            if (auto* page = shownIn<ConnectPage>(game))
                page->enter(linked ? State::CarryOut : State::AwaitingProfile);
        });
    }

    void skip() {
        GameRoot& game = root();
        if (std::exchange(game.fromWantContinue, false)) {
            shell::loadGo(game);
            // A save whose building was never bought begins with the comic again.
            return userVars().isOn(key::tuto(1)) ? shell::gotoSubMenu(game) : startIntro(game);
        }
        if (std::exchange(game.fromWantNewGame, false)) startIntro(game);
    }

    int stade() const override { return static_cast<int>(stade_); }

    State stade_ = State::Idle;
};

class LeavePage : public QuestionPage {
public:
    explicit LeavePage(GameRoot& root)
        : QuestionPage(root, "Symbol52copy30_139", Text::Leave, Text::LeaveQuestion,
                       {Icon::Yes, Text::Yes, Tone::Green}, {Icon::No, Text::No, Tone::Red}) {
        // No stands on the left and Yes on the right, as on every other confirmation in the game.
        std::swap(first_->x, second_->x);
    }

private:
    void update() override {
        if (first_->takePress()) return shell::gotoMainMenu(root());
        if (second_->takePress()) open(SubPage::RankMap);
    }
};

}  // namespace

// Any position other than `Connect` gets the existing-game page, and only `TestingStart` gets its
// testing variant.
std::unique_ptr<Page> makeStartPage(GameRoot& root, MainPage position) {
    if (position == MainPage::Connect) return std::make_unique<ConnectPage>(root);
    return std::make_unique<ExistingGamePage>(root, position == MainPage::TestingStart);
}

std::unique_ptr<Page> makeLeavePage(GameRoot& root) {
    return std::make_unique<LeavePage>(root);
}

}  // namespace velmora::frontend
