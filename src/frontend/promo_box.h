#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/media.h"
#include "stage/draw_list.h"
#include "widgets/widget.h"

namespace velmora::platform {
class Transfer;
}

namespace velmora::frontend {

class DailyGift;

/// The address of a file in the promoted game's folder on the cross-promotion server; empty while there is
/// no such folder, or none that can stand as one segment of a path.
std::string promotedFileAddress(const GameRoot& root, std::string_view file);

/// A downloaded picture, drawn and animated and nothing else, as large as it fits into its box but never
/// enlarged. A file that cannot be shown so shows nothing. It is decoded beside the frames, which never
/// wait for it.
class FetchedPicture : public stage::Clip {
public:
    FetchedPicture(GameRoot& root, const stage::Rect& box, platform::PictureLimits limits);
    ~FetchedPicture() override;

    /// Drops what it shows and asks for the file anew; an empty address asks for nothing.
    void fetch(const std::string& address);
    void clear();
    bool showing() const { return !pictures_.empty(); }
    /// Whether a file that has arrived is still being decoded.
    bool decoding() const;
    /// Where the picture is drawn, in the clip's coordinates.
    stage::Rect placed() const;

    stage::Rect bounds() const override { return showing() ? placed() : stage::Rect{}; }
    std::string describe() const override;

protected:
    void prog() override;
    void draw(stage::DrawList& list) const override;

private:
    using Rect = stage::Rect;

    void arrived(std::optional<std::string> body);
    void show(std::vector<platform::PictureFrame> frames);

    GameRoot& root_;
    Rect box_;
    platform::PictureLimits limits_;
    std::unique_ptr<platform::Transfer> transfer_;
    std::future<std::vector<platform::PictureFrame>> decoded_;
    /// Decodings that were under way when the picture was dropped; each is let go once it is done.
    std::vector<std::future<std::vector<platform::PictureFrame>>> dropped_;
    std::vector<stage::Bitmap> pictures_;
    std::vector<double> delays_;
    std::size_t shown_ = 0;
    double shownFor_ = 0;
};

/// The promoted game's thumbnail on the hub pages: hidden at frame 1, shown and fetched at frame 2.
class ThumbnailHolder : public widgets::Widget {
public:
    explicit ThumbnailHolder(GameRoot& root);
    std::string symbol() const override { return "orvikAppsMc_20_5"; }

protected:
    void frameScript(int frame) override;

private:
    FetchedPicture& videoBox_;
};

/// Our own page of more games, over everything: hidden at frame 1, shown and fetched at frame 2.
class MoreGamesPage : public widgets::Widget {
public:
    explicit MoreGamesPage(GameRoot& root);
    std::string symbol() const override { return "orvikAppsMc_27_7"; }

protected:
    void frameScript(int frame) override;
    void prog() override;

private:
    FetchedPicture& videoBox_;
    widgets::Button& bt_;
};

/// Announces the discount once in a run, until its button closes it.
class DiscountBanner : public widgets::Widget {
public:
    explicit DiscountBanner(GameRoot& root);
    void announce(const std::string& rabate, const std::string& rabateText);
    std::string symbol() const override { return "orvikAppsMc_9_24"; }

protected:
    void prog() override;

private:
    stage::TextField& txx_1_;
    stage::TextField& txx_2_;
    widgets::Button& bt_;
};

/// The cross-promotion box: fetches the remote configuration once in a run, applies and announces its
/// discount, shows the news line and the thumbnail on the hub pages, and carries the overlays of the promo
/// video, the more-games page and the daily gift over every place.
class PromoBox : public widgets::Widget {
public:
    static constexpr int chainLength = 11;

    explicit PromoBox(GameRoot& root);
    ~PromoBox() override;

    void ourAdsGo();
    void dailyGiftGo();
    void moreGamesGo();
    void handleActivate();
    void handleDeactivate();

    std::string symbol() const override { return "orvikAppsMc_1_3"; }
    stage::Field field(std::string_view name) override;

protected:
    void prog() override;

private:
    void requestFile();
    void txtLoaderCompleted(std::optional<std::string> body);
    /// The main menu's home page or the sub-menu's rank map.
    bool onHub() const;
    bool showsNews() const;
    void followDiscount(bool hub);

    /// The file of the chain that is under way; past the last once the chain is done or broken.
    int txtStade_ = 1;
    std::unique_ptr<platform::Transfer> txtLoader_;
    widgets::Widget& news_;
    stage::TextField& newsText_;
    ThumbnailHolder& thumb_;
    DiscountBanner& rabate_;
    MoreGamesPage& moreGames_;
    DailyGift& dailyGift_;
};

/// Puts the box on the root, over every place, and gives the root its operations.
PromoBox& addPromoBox(GameRoot& root);

}  // namespace velmora::frontend
