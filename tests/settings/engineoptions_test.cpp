// The engine's options come from the settings records through one function, which
// loading the settings calls.
#include "settings/settingsio.h"
#include "settings/settingsstore.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"
#include "support/tempsettings.h"

#include <gtest/gtest.h>

namespace {

// Sets each setting by hand and calls ApplyEngineOptions on its own, so a mapping lost between
// TIni, TAppInfo and EngineOptions shows here without any settings store involved.
TEST(EngineOptions, EveryOptionComesFromItsSetting)
{
    TIni ini;
    TAppInfo app;
    ini.LetItalic = false;
    ini.LetItalicAster = false;
    ini.LetItalicHash = false;
    // 4.5 and 0.25 have exact binary forms, so comparing the copied floats with EXPECT_EQ needs no
    // tolerance.
    ini.Among50Chars = 4.5f;
    ini.AdditionalPlus = 0.25f;
    ini.HideTimeDifferent = 9;
    app.SAMIIgnoreEmptyLines = false;
    app.SAMIDeleteSAMICodes = false;
    app.SAMIhideTimeAsEmptyLine = false;
    EngineOptions o;
    ApplyEngineOptions(o, ini, app);
    EXPECT_FALSE(o.LetItalic || o.LetItalicAster || o.LetItalicHash);
    EXPECT_EQ(o.Among50Chars, 4.5f);
    EXPECT_EQ(o.AdditionalPlus, 0.25f);
    EXPECT_EQ(o.HideTimeDifferent, 9);
    EXPECT_FALSE(o.SAMIIgnoreEmptyLines || o.SAMIDeleteSAMICodes || o.SAMIhideTimeAsEmptyLine);
}

TEST(EngineOptions, LoadingTheSettingsHandsThemToTheEngine)
{
    TempSettingsFolders folders;
    TIni ini;
    TAppInfo app;
    EngineOptions engineOptions;
    // A marker that loading must replace: if LoadSettings did not pass the options on, -1 would
    // stay and differ from the loaded value.
    engineOptions.HideTimeDifferent = -1;
    LoadSettings(ini, app, engineOptions);
    EXPECT_EQ(engineOptions.HideTimeDifferent, ini.HideTimeDifferent);
    EXPECT_EQ(engineOptions.Among50Chars, ini.Among50Chars);
}

} // namespace
