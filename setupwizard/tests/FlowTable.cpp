/*
 * Runs one flow-table row as a whole wizard run and checks everything it leaves behind.
 * CheckFlowRow first resets the shared state (adapter family, OEM journal, recorded setup run,
 * resume shortcut), then sets up what the row asks for: a shortcut before the run, a blocked
 * Startup folder or a file moved aside. It runs the wizard with the row's answers and compares the
 * windows, box captions and icons, log lines with PELK's quoted path filled in, the recorded setup
 * words and exit code, the shortcut left afterwards and whether the second family was probed.
 * FileKeptAway ties a file's absence to a scope.
 */
#include "FlowTable.h"

#include <gtest/gtest.h>

#include "PelkRuns.h"
#include "ResumeShortcut.h"
#include "WizardMessages.h"

namespace wizardtest {

namespace {

// Replaces every occurrence of word, scanning from just past each replacement; for example
// "Installing Ruk CM: {pelk} X" with "{pelk}" → "\"C:\\w\\PELK.exe\"" yields "Installing Ruk CM:
// \"C:\\w\\PELK.exe\" X". Text without word comes back unchanged.
std::string Replace(const std::string& text, const std::string& word, const std::string& value) {
    std::string replaced;
    size_t from = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, from)) {
        replaced.append(text, from, at - from).append(value);
        from = at + word.size();
    }
    return replaced.append(text, from, std::string::npos);
}

// The shell starts the client manager without waiting for it.
bool WaitForFile(const std::string& path) {
    // Polls until the file exists or WaitUntil gives up.
    return zwtest::WaitUntil([&] { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; });
}

// A file of the folder moved aside while it lives.
class FileKeptAway {
public:
    // Moves the file to the same path plus ".away"; moved_ records whether the move worked, so a
    // file that was never there is not restored.
    FileKeptAway(const WizardFolder& folder, const char* file) : path_(folder.Dir() / file) {
        moved_ = MoveFileA(path_.c_str(), (path_ + ".away").c_str()) != FALSE;
    }
    // Not copyable, so only one object ever moves the file back.
    FileKeptAway(const FileKeptAway&) = delete;
    FileKeptAway& operator=(const FileKeptAway&) = delete;
    // Restores the file when the scope ends, even if an assertion returned early.
    ~FileKeptAway() {
        if (moved_) MoveFileA((path_ + ".away").c_str(), path_.c_str());
    }
    bool Moved() const { return moved_; }

private:
    std::string path_;
    bool moved_ = false;
};

// Every box of the flow carries the wizard's caption and the icon of its message.
BoxIcon FlowMessageIcon(const std::string& text) {
    // The no-adapter, install-failed, several-adapters and missing-library boxes expect a warning
    // icon; any other text expects information.
    for (const char* warning : {kNoAdapterText, kInstallFailedText, kSeveralAdaptersText, kNoApiLibraryText})
        if (text == warning) return BoxIcon::Warning;
    return BoxIcon::Information;
}

}  // namespace

std::string RowName(const FlowRow& row) { return row.name; }

// Lets GoogleTest print a failing row as version, name and quoted arguments instead of raw bytes.
void PrintTo(const FlowRow& row, std::ostream* out) {
    *out << row.windowsVersion << " " << row.name << " \"" << row.arguments << "\"";
}

// The "{pelk}" placeholder is filled in by CheckFlowRow once the folder's path is known.
std::string InstallLine(int installType) {
    return "Installing Ruk CM: {pelk} " + ClientManagerInstallArguments(installType);
}

void CheckFlowRow(WizardFolder& folder, const FlowRow& row) {
    // The reset comes before the row's own setup, so nothing recorded by an earlier row reaches
    // this one.
    folder.SetFamily(row.family);
    folder.Oem().ClearJournal();
    pelktest::ForgetSetupRun();
    RemoveResumeShortcut();
    if (row.shortcutBefore) {
        ASSERT_TRUE(CreateStartupShortcut(folder.LintoraPath().c_str(), *row.shortcutBefore, kResumeShortcutName,
                                          kResumeShortcutDescription));
    }

    Answers answers;
    answers.gateway = row.gateway;
    answers.restart = row.restart;
    WizardRunResult run;
    {
        std::optional<ResumeShortcutBlocked> blocked;
        if (row.shortcutBlocked) {
            blocked.emplace();
            // An empty failure text means the Startup folder really is blocked.
            ASSERT_EQ(blocked->Failure(), "");
        }
        std::optional<FileKeptAway> away;
        if (row.missingFile && !row.missingFromGateway) away.emplace(folder, row.missingFile);
        // The hook moves the file when the gateway question appears, after detection has used it;
        // it captures away by reference, which stays valid because the run finishes inside this
        // block.
        if (row.missingFromGateway) answers.atGateway = [&] { away.emplace(folder, row.missingFile); };
        run = RunWizard(folder, row.arguments, row.windowsVersion, answers);
        if (row.missingFile) {
            // Whether moved at the start or by the hook, the file must really have gone away, or
            // the row would not test what it claims.
            ASSERT_TRUE(away && away->Moved()) << row.missingFile;
        }
    }
    ASSERT_TRUE(run.ended) << "still running; windows so far: " << run.seen.size();
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(run.Sequence(), row.windows);
    for (const Seen& box : run.seen) {
        if (box.kind != WindowKind::MessageBox) continue;
        EXPECT_EQ(box.caption, kWizardCaption) << box.text;
        EXPECT_STREQ(BoxIconName(box.icon), BoxIconName(FlowMessageIcon(box.text))) << box.text;
    }

    std::vector<std::string> log;
    // PELK's path quoted as the wizard quotes it, substituted into each expected log line.
    const std::string pelk = zwtest::QuoteArgument(folder.Dir() / "PELK.exe");
    for (const std::string& line : row.log) log.push_back(Replace(line, "{pelk}", pelk));
    EXPECT_EQ(LintoraLogLines(), log);

    // The words the silent setup recorded besides its answer file; a row with install null expects
    // no setup run at all.
    const std::optional<std::string> setupWords = pelktest::SetupRunValue("Other");
    if (row.install) {
        EXPECT_EQ(setupWords, row.install);
        EXPECT_EQ(pelktest::SetupRunValue("ExitCode"), "0");
    } else {
        EXPECT_FALSE(setupWords.has_value()) << *setupWords;
    }

    // The second family's setup ends by starting the client manager it installed.
    if (row.family == Family::Oem && row.install) {
        // The second family's setup starts the client manager without waiting, so the test waits
        // for the file it writes.
        EXPECT_TRUE(WaitForFile(folder.OemClientManagerDestination() + "\\CmZRV.started.txt"));
    }

    const std::optional<ShortcutFields> shortcut = ReadResumeShortcut();
    if (row.shortcutAfter) {
        ASSERT_TRUE(shortcut.has_value());
        EXPECT_EQ(shortcut->arguments, *row.shortcutAfter);
        EXPECT_EQ(lstrcmpiA(shortcut->target.c_str(), folder.LintoraPath().c_str()), 0) << shortcut->target;
        EXPECT_EQ(shortcut->description, kResumeShortcutDescription);
    } else {
        // Rows without shortcutAfter expect no shortcut left in the Startup folder.
        EXPECT_FALSE(shortcut.has_value()) << shortcut->arguments;
    }

    // The second family is probed only when the card utility's family is absent.
    EXPECT_EQ(folder.Oem().JournalHas("cardpres.exe:"), row.family != Family::Tarnu);
}

}  // namespace wizardtest
