#pragma once
// How a save file is stored: a short sequence of one-byte values, written the way a text-mode stream
// writes them (the value 10 becomes the two bytes 13, 10), and replaced on disk all at once.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lcq {

using SaveBytes = std::vector<std::uint8_t>;
using SaveValues = std::vector<int>;

// No save file holds more than 50 values (100 bytes even if every value were 10); reading stops here,
// so a huge file costs nothing and its tail is ignored.
inline constexpr std::size_t kMaxSaveFileBytes = 256;

// The values of a file's bytes: the pair 13, 10 is the one value 10, every other byte its own value.
SaveValues decodeSaveBytes(std::span<const std::uint8_t> bytes);
// The bytes of a file's values: each value a byte (clamped to 0..255), the value 10 as 13, 10.
SaveBytes encodeSaveValues(std::span<const int> values);

// The value at index, or nothing when the file is too short to hold it.
std::optional<int> valueAt(std::span<const int> values, std::size_t index);
// A counter kept as `digits` decimal digits from `offset`, most significant first; nothing when the
// file is too short to hold all of them. A byte above 9 still counts with its place's weight.
std::optional<int> digitsAt(std::span<const int> values, std::size_t offset, int digits);
// Appends a counter as `digits` decimal digits, clamped to what they can hold.
void appendDigits(SaveValues& values, int counter, int digits);

// The bytes of DATA/name (at most kMaxSaveFileBytes), or nothing when there is no readable file.
std::optional<SaveBytes> readSaveFile(const std::filesystem::path& dataDir, std::string_view name);

// Why a save write failed, as the player is told: the disk (or the player's quota) has no room, or
// the folder or the file refused it (no permission, a read-only disk, a folder standing where the save
// file belongs...).
enum class SaveProblem { kNone, kNoRoom, kRefused };
// The reason of the latest save write of this thread that failed.
SaveProblem lastSaveProblem();

// Replaces DATA/name with the values: they go to name.tmp in the same folder (created new, never
// through a link standing there), which is flushed to the disk and renamed over the old file, and the
// folder is synced, so a crash or a full disk leaves the old file or the new one, never a mix. On
// failure the old file stays, the temporary file is removed, one line names the file and the reason
// on standard error, and the result is false. Inside a SaveTransaction the values are only noted,
// and written at its commit.
bool writeSaveFile(const std::filesystem::path& dataDir, std::string_view name, std::span<const int> values);

// The record that makes the files of one action reach the disk together: DATA/save-commit names every
// file of the action with its new bytes. It is put in place (atomically, as a save file is) once every
// new file is on the disk beside its save file as name.tmp, the files are then renamed over their save
// files, and the record is removed. A kill before the record is in place leaves every save file as it
// was; a kill after it is finished at the next start from the record. The save files themselves keep
// their layout byte for byte.
inline constexpr char kCommitRecordName[] = "save-commit";

// Gathers the save writes of one action of the player, so that they reach the disk together or not
// at all. While it lives, writeSaveFile on this thread only notes the values (and returns true) and
// readSaveFile sees the values noted; a file written twice keeps its last values. commit() then
// writes every noted file to its temporary file, and only when all of them are on the disk puts the
// commit record in place and renames them over the save files: a full disk, an unwritable folder or
// a folder standing where a save file belongs leaves every save file as it was, and so does a kill or
// a power cut before the record is in place; one after it is finished at the next start
// (recoverSaveFolder). Should a rename fail half way, the files already replaced are written back as
// they were. A transaction opened inside another joins it: its commit() writes nothing and the outer
// one decides. A transaction that is never committed writes nothing.
class SaveTransaction {
  public:
    SaveTransaction();
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // True when every noted write reached the disk (or there was nothing to write).
    bool commit();

    struct Staged {
        std::filesystem::path dataDir;
        std::string name;
        SaveBytes bytes;
    };

  private:
    SaveTransaction* previous_;
    bool nested_;
    bool open_ = true;
    std::vector<Staged> staged_;
    friend bool writeSaveFile(const std::filesystem::path&, std::string_view, std::span<const int>);
    friend std::optional<SaveBytes> readSaveFile(const std::filesystem::path&, std::string_view);
};

// Program start, before anything reads or copies the save files of dataDir: finishes the save of an
// action that a kill or a power cut cut short after its commit record was in place, and removes the
// temporary files a kill left beside the save files. False (said on standard error) when an
// interrupted save could not be finished; the game then refuses every save until it can be.
bool recoverSaveFolder(const std::filesystem::path& dataDir);

// Replaces dir/name with these bytes at once, atomically as writeSaveFile does, even inside a
// SaveTransaction (for copies of the save files, which must be on the disk before the action).
bool writeSaveBytesNow(const std::filesystem::path& dir, std::string_view name,
                       std::span<const std::uint8_t> bytes);

// The steps of a save write at which a test can make it fail (kRemove: the commit record's removal
// once the files of an action are all in place).
enum class WriteStep { kCreate, kWrite, kSync, kClose, kRename, kSyncFolder, kRemove };

class WriteFaults {
  public:
    virtual ~WriteFaults() = default;
    // 0 lets the step run; any other value is the errno the step fails with. A failing kWrite first
    // writes half of the file, as a disk that fills up does.
    virtual int failure(WriteStep step, const std::filesystem::path& target) = 0;
};

// Routes the save writes of the current thread through `faults` while it lives; for tests.
class ScopedWriteFaults {
  public:
    explicit ScopedWriteFaults(WriteFaults& faults);
    ~ScopedWriteFaults();
    ScopedWriteFaults(const ScopedWriteFaults&) = delete;
    ScopedWriteFaults& operator=(const ScopedWriteFaults&) = delete;

  private:
    WriteFaults* previous_;
};

} // namespace lcq
