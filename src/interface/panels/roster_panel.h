#pragma once

#include "interface/panels/staff_parts.h"

namespace velmora::widgets {
class DragList;
}

namespace velmora::interface {

class CandidateBrowser;
class RosterRow;

/// The binder: the employees of one type in a list, or the job candidates one at a time.
class RosterPanel : public widgets::Page {
public:
    explicit RosterPanel(GameRoot& root);

private:
    void update() override;
    void guideFirstHires();
    void serveTabs();
    void serveRow(RosterRow& line, shell::Row row);
    void hire(shell::Row candidate);
    void showList(shell::StaffType type);

    shell::StaffType typee_;
    /// The row whose hire button opened the browser; 0 while the list is shown.
    int slot_ = 0;

    Numbered<widgets::Button*, 4> tabs_{};
    Numbered<RosterRow*, shell::rosterSlots> rows_{};
    widgets::DragList* list_ = nullptr;
    CandidateBrowser* browser_ = nullptr;
    stage::TextField* cash_ = nullptr;
    stage::Node* arrow_ = nullptr;
    stage::Node* listArrow_ = nullptr;
};

}  // namespace velmora::interface
