/*
 * Turns the report of opening the save into one short text in Korean, Japanese and English, of
 * which the caller picks one by language code. Control runs through a chain of tests in which the
 * first match wins, so a later branch may rely on what the earlier ones ruled out. What happened
 * to the file (moved aside, restored, replaced) is told first, then a named cause, then the
 * general problem. No state is kept between calls; an empty Tri means there is nothing to say.
 */
#include "app/SaveNotice.h"

#include <filesystem>

#include "engine/store/SaveBackups.h"

namespace {

using Problem = engine::SettingsStore::Problem;

// The player sees the name; the folder is the save's own (the log has the full path).
std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

// The order of the tests is part of the meaning. Older and Missing come before the tests on
// movedAsidePath, because an older save is also moved aside and would otherwise be reported as
// damaged.
Tri SaveNotice::ForOpen(const engine::SettingsStore::OpenReport& report, bool wantedFile) {
    // Both strings are built before it is known whether the report has these paths, and an empty
    // path gives an empty name. The Older branch puts both into its text without a test, so a
    // report with that problem must carry the moved file and the backup.
    const std::string aside = NameOf(report.movedAsidePath);
    const std::string when = engine::SaveBackups::TakenAt(report.restoredFrom);
    if (report.problem == Problem::Older)
        return {"저장 파일이 최신 백업보다 오래되어 " + aside + "(으)로 보관했습니다. " + when +
                    " 백업에서 진행을 복원했습니다.",
                "セーブデータが最新のバックアップより古かったため " + aside + " に保管しました。" + when +
                    " のバックアップから復元しました。",
                "The save file was older than its newest backup and was kept as " + aside + ". Progress from " + when +
                    " was restored."};
    if (report.problem == Problem::Missing && !report.restoredFrom.empty())
        return {"저장 파일이 없거나 비어 있었습니다. " + when + " 백업에서 진행을 복원했습니다.",
                "セーブデータが見つからないか空でした。" + when + " のバックアップから復元しました。",
                "The save file was missing or empty. Progress from " + when + " was restored from a backup."};
    if (report.problem == Problem::Missing)
        return {
            "저장 파일이 없거나 비어 있었고 백업도 읽을 수 없었습니다(백업은 보관됨). 새 게임을 시작합니다.",
            "セーブデータが見つからないか空で、バックアップも読めませんでした（バックアップは保管）。新しいゲームを始め"
            "ます。",
            "The save file was missing or empty and no backup could be read (they are kept). A new game was started."};
    // From here the paths decide, not report.problem: moved aside and restored from a backup.
    if (!report.movedAsidePath.empty() && !report.restoredFrom.empty()) {
        return {
            "저장 파일이 손상되어 " + aside + "(으)로 보관했습니다. " + when + " 백업에서 진행을 복원했습니다.",
            "セーブデータが壊れていたため " + aside + " に保管しました。" + when + " のバックアップから復元しました。",
            "The save file was damaged and kept as " + aside + ". Progress from " + when +
                " was restored from a backup."};
    }
    // restoredFrom is empty by now, so the values came out of the old file itself. This has to
    // precede the next test, which matches the same path and would tell the player that a new game
    // was started.
    if (!report.movedAsidePath.empty() && report.rescuedRows > 0)
        return {
            "저장 파일에 게임 외의 SQL이 있어 " + aside + "(으)로 보관했습니다. 값은 새 저장 파일로 옮겼습니다.",
            "セーブデータにゲーム外の SQL があったため " + aside + " に保管しました。値は新しいセーブに移しました。",
            "The save file held SQL of its own and was kept as " + aside +
                ". Its values were copied into a clean save."};
    if (!report.movedAsidePath.empty())
        return {"저장 파일이 손상되어 " + aside + "(으)로 보관했습니다. 새 게임을 시작합니다.",
                "セーブデータが壊れていたため " + aside + " に保管しました。新しいゲームを始めます。",
                "The save file was damaged and kept as " + aside + ". A new game was started."};
    // The notices above are given whatever wantedFile says; those below concern a save file the
    // player asked for, so a run without one stays silent.
    if (!wantedFile) return {};
    // A named cause beats the general problem: with NoPermission the player reads about the
    // permission, whatever report.problem holds. The English text is the test for emptiness, so
    // each cause must fill it.
    if (Tri named = ForCause(report); !named.en.empty()) return named;
    switch (report.problem) {
        case Problem::None: return {};
        case Problem::InUse:
            return {"다른 프로그램이 저장 파일을 사용 중입니다. 진행이 저장되지 않습니다.",
                    "セーブファイルが他のプログラムで使用中です。進行は保存されません。",
                    "The save file is in use by another program. Progress will not be kept."};
        case Problem::SecondCopy: return SecondCopy();
        case Problem::Unwritable:
            return {"지금은 저장 파일에 쓸 수 없습니다. 계속 다시 시도합니다.",
                    "現在セーブファイルに書き込めません。再試行を続けます。",
                    "The save file cannot be written right now. The game keeps trying."};
        case Problem::Unreadable:
            return {"지금은 저장 파일을 읽을 수 없습니다. 파일은 그대로 두며 진행은 저장되지 않습니다.",
                    "現在セーブファイルを読み込めません。ファイルはそのままで、進行は保存されません。",
                    "The save file cannot be read right now. It is left as it is; progress will not be kept."};
        case Problem::ReadOnly:
            return {"저장 폴더가 읽기 전용입니다. 진행이 저장되지 않습니다.",
                    "セーブフォルダーが読み取り専用です。進行は保存されません。",
                    "The save folder is read-only. Progress will not be kept."};
        // Damaged gets here only with an empty movedAsidePath. Missing and Older have returned
        // above in every case.
        case Problem::Damaged:  // damaged but not movable
        case Problem::Missing:
        case Problem::Older:
        case Problem::NoFile: break;
    }
    // Only the English text quotes report.reason.
    return {"저장 파일을 사용할 수 없습니다. 진행이 저장되지 않습니다.",
            "セーブファイルを使えません。進行は保存されません。",
            "The save file cannot be used (" + report.reason + "). Progress will not be kept."};
}

// Cause::None gives an empty Tri, which ForOpen takes as the sign to go on to its switch over the
// problem.
Tri SaveNotice::ForCause(const engine::SettingsStore::OpenReport& report) {
    using Cause = engine::SettingsStore::Cause;
    switch (report.cause) {
        case Cause::None: return {};
        case Cause::PathTooLong:
            return {"저장 파일의 경로가 너무 깁니다. 진행이 저장되지 않습니다.",
                    "セーブファイルのパスが長すぎます。進行は保存されません。",
                    "The save file's path is too long. Progress will not be kept."};
        case Cause::CompanionNotAFile:
            return {"저장 파일 옆의 동반 파일(-wal, -shm, -journal)이 파일이 아닙니다. 진행이 저장되지 않습니다.",
                    "セーブファイルの隣の付属ファイル（-wal、-shm、-"
                    "journal）がファイルではありません。進行は保存されません。",
                    "A file beside the save (-wal, -shm or -journal) is not a file. Progress will not be kept."};
        case Cause::NoPermission:
            return {"저장 파일을 읽을 권한이 없습니다. 진행이 저장되지 않습니다.",
                    "セーブファイルを読む権限がありません。進行は保存されません。",
                    "There is no permission to read the save file. Progress will not be kept."};
        case Cause::HardLinks:
            return {"저장 파일에 다른 이름(하드 링크)이 있어 사용하지 않습니다. 진행이 저장되지 않습니다.",
                    "セーブファイルに別名（ハードリンク）があるため使いません。進行は保存されません。",
                    "The save file has other names (hard links), so it is not used. Progress will not be kept."};
    }
    return {};
}

// Only the file name of keptPath reaches the player, as with the files named in ForOpen.
Tri SaveNotice::ResetWithBackup(const std::string& keptPath) {
    const std::string kept = NameOf(keptPath);
    return {"저장 데이터의 설정 표시가 손상되었습니다. 진행을 " + kept + "에 보관하고 새 게임을 시작했습니다.",
            "セーブデータの設定情報が壊れていました。進行を " + kept + " に保管し、新しいゲームを始めました。",
            "The save's setup mark was damaged. Progress was kept in " + kept + " and a new game was started."};
}

Tri SaveNotice::WritesRefused() {
    return {"지금은 저장할 수 없습니다(디스크 공간 부족?). 계속 다시 시도합니다.",
            "現在保存できません（ディスクの空き不足？）。再試行を続けます。",
            "The game cannot save right now (disk full?). It keeps trying."};
}

// ForOpen returns this text for Problem::SecondCopy too, so a change of wording shows in both
// places.
Tri SaveNotice::SecondCopy() {
    return {"이 저장 파일로 Barrage가 이미 실행 중입니다. 먼저 종료해 주세요.",
            "このセーブデータで Barrage がすでに起動しています。先に終了してください。",
            "Barrage is already running with this save. Close it first."};
}

// Returns a reference into text, so the Tri must outlive the use of the result. The first two
// characters decide, and case matters: "ja-JP" becomes "ja" and picks Japanese, while "JA" or an
// empty code falls through to English.
const std::string& SaveNotice::In(const Tri& text, const std::string& language) {
    const std::string primary = language.substr(0, 2);
    if (primary == "ko") return text.kr;
    if (primary == "ja") return text.jp;
    return text.en;
}
