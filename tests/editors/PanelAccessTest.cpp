// The access rule of the unit panels, as a table of the loaded file's side by the unit's side.
#include "editors/PanelAccess.h"

#include <gtest/gtest.h>

namespace {

using Editors::Access;

TEST(PanelAccessTest, FileSideByUnitSide)
{
    const QString units[] = {"Blue", "Red", "Neutral", "Unknown", "blue", ""};
    const struct {
        const char* file;
        Access access[6]; // for the units above, in their order
    } cases[] = {
        {"Referee", {Access::Editable, Access::Editable, Access::Editable, Access::Editable, Access::Editable,
                     Access::Editable}},
        {"referee", {Access::Editable, Access::Editable, Access::Editable, Access::Editable, Access::Editable,
                     Access::Editable}},
        {"Blue", {Access::ReadOnly, Access::Hidden, Access::Hidden, Access::Hidden, Access::ReadOnly,
                  Access::Hidden}},
        {"RED", {Access::Hidden, Access::ReadOnly, Access::Hidden, Access::Hidden, Access::Hidden, Access::Hidden}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(std::string(c.file) + " file, unit " + units[i].toStdString());
            EXPECT_EQ(Editors::AccessOf(QString::fromLatin1(c.file), units[i]), c.access[i]);
            // The panels a player keeps up for the own units: the same, but usable where read-only above.
            const Access kept = c.access[i] == Access::ReadOnly ? Access::Editable : c.access[i];
            EXPECT_EQ(Editors::AccessOf(QString::fromLatin1(c.file), units[i], Editors::OwnUnits::Editable), kept);
        }
}

} // namespace
