#pragma once

#include "shell/game_root.h"
#include "stage/shapes.h"

// Small clips that act from their own timelines, whatever panel is open.
namespace velmora::club {

/// Rests hidden on frame 1 until its owner moves it to frame 2.
class ShowClip : public stage::Clip {
public:
    struct Kind {
        const char* symbol;
        /// Whether frame 2 stops it. If not, it can play one pass and then hides again.
        bool holds;
    };
    static constexpr Kind droppedBottle{"Symbol148_131", false};
    static constexpr Kind star{"Symbol161_243", true};
    static constexpr Kind barBottle{"Symbol164_247", false};
    static constexpr Kind cashPopUp{"Symbol169_249", true};
    static constexpr Kind puddle{"Symbol332_762", true};
    static constexpr Kind shine{"Symbol304_606", false};
    static constexpr Kind lid{"Symbol340_295", false};

    static constexpr int hiddenFrame = 1;
    static constexpr int shownFrame = 2;

    explicit ShowClip(const Kind& kind, int frames = shownFrame);

    bool showing() const { return frame() != hiddenFrame; }
    void show(bool shown = true) { gotoAndStop(shown ? shownFrame : hiddenFrame); }
    /// Starts a pass, also in the middle of one.
    void playOnce();

    std::string symbol() const override { return kind_.symbol; }

protected:
    void frameScript(int frame) override;

private:
    Kind kind_;
};

/// A glint that swells and dies once, each time that it comes in or is moved to frame 1.
class Glint : public stage::Clip {
public:
    explicit Glint(GameRoot& root);
    std::string symbol() const override { return "Symbol213_68"; }

protected:
    void frameScript(int frame) override;

private:
    stage::Image& sparkle_;
};

/// A puff of pink smoke at a random angle, seen for its first 14 frames.
class SmokePuff : public stage::Clip {
public:
    explicit SmokePuff(GameRoot& root);
    std::string symbol() const override { return "SmokePink_118"; }

protected:
    void frameScript(int frame) override;

private:
    stage::Image& cloud_;
};

/// Ends its parent's effect: after 30 frames it stops the parent on frame 1.
class ParentReset : public stage::Clip {
public:
    ParentReset();
    std::string symbol() const override { return "Symbol57copy_248"; }

protected:
    void frameScript(int frame) override;
};

/// A place in the scene or in its child order, never seen.
class Marker : public stage::Clip {
public:
    explicit Marker(stage::Point at = {});
    std::string symbol() const override { return "Symbol215_457"; }
};

/// A neon tube that sputters, then burns steadily for a random while.
class Flicker : public stage::Clip {
public:
    Flicker(GameRoot& root, const stage::Picture& lit);
    std::string symbol() const override { return "Symbol57_62"; }

protected:
    void frameScript(int frame) override;

private:
    shell::Random& random_;
};

/// Eyelids that shut at random intervals.
class Blink : public stage::Clip {
public:
    Blink(GameRoot& root, const stage::Picture& eyelids);
    std::string symbol() const override { return "Symbol61_56"; }

protected:
    void frameScript(int frame) override;
    void prog() override;

private:
    shell::Random& random_;
    stage::Image& eyelids_;
    double timer_ = 0;
};

/// Holds `owner`, whose child it is to be, still for 30 to 89 frames.
class RandomPause : public stage::Clip {
public:
    RandomPause(GameRoot& root, stage::Clip& owner);
    std::string symbol() const override { return "Timer1_3_556"; }

protected:
    void frameScript(int frame) override;

private:
    shell::Random& random_;
    stage::Clip& owner_;
};

/// The pole in a dancer's hands, at the level that the stage had when she took it. Its origin is its foot.
class DancePole : public stage::PictureClip {
public:
    explicit DancePole(GameRoot& root);
    std::string symbol() const override { return "vl_item_poteau1_238"; }
};

/// The billboard of the best club in town: the rival's, unless the player led when it came in.
class LeadingClub : public stage::PictureClip {
public:
    explicit LeadingClub(GameRoot& root);
    std::string symbol() const override { return "moes_100"; }
};

}  // namespace velmora::club
