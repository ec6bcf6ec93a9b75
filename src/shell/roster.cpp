/*
 * Moves an employee into the empty slot directly before theirs, within the same staff type, by
 * copying the record's row and then resetting the old one.
 */
#include "shell/roster.h"

#include "shell/record.h"

namespace velmora::shell {

void staffOrganize(Record& userVars, const std::function<void(Row from, Row to)>& moved) {
    for (const Row gap : allRows) {
        const Row next{gap.type, gap.slot + 1};
        if (next.slot > rosterSlots || !userVars.isOff(key::staff(gap)) || !userVars.hired(next)) continue;

        for (const auto& entry : key::wholeRow) userVars[entry(gap)] = userVars[entry(next)];
        userVars.setFlag(key::staff(next), false);
        userVars.setFlag(key::staffShift(next), false);
        userVars[key::staffName(next)] = 0;
        userVars[key::staffLvl(next)] = 1;
        userVars[key::staffBreak(next)] = 0;
        userVars[key::staffUpTimer(next)] = 0;
        // Told last, when both rows have been rewritten, so the callback reads the new state.
        moved(next, gap);
    }
}

}  // namespace velmora::shell
