// A power cut for SQLite, under the model "every unsynced write lost": while it lives, this
// VFS is SQLite's default and keeps, for every named file it opens, the bytes the file had
// at its last fsync (or when it was opened). Image() writes those bytes into a folder, as the
// disk would hold them after the cut, for a store of its own to open. Files written outside
// SQLite (copies, renames) are not followed.
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace engine {
namespace storetest {

// Every I/O call is forwarded to the VFS that was the default before; only opening, syncing and
// deleting also update durable_. SQLite and the open files hold pointers to this object, so it
// cannot be copied and must outlive every connection opened through it.
class PowerCutVfs {
public:
    PowerCutVfs() {
        // Looked up before registering, since afterwards the default would be this VFS and its
        // calls would forward to themselves.
        real_ = sqlite3_vfs_find(nullptr);
        // Copied whole, so the entry points not replaced below remain the real ones. Open and
        // Delete pass real_ on, not vfs_, because pAppData here no longer holds the real VFS's
        // value.
        vfs_ = *real_;
        vfs_.zName = "powercut";
        // SQLite allocates this many bytes per file: File first, then the real VFS's own file.
        // With a 24-byte File and a real size of 120 it would be 144.
        vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        vfs_.xDelete = &Delete;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~PowerCutVfs() { sqlite3_vfs_unregister(&vfs_); }
    PowerCutVfs(const PowerCutVfs&) = delete;
    PowerCutVfs& operator=(const PowerCutVfs&) = delete;

    // The durable bytes of every file of folder `from`, written under the same names into `to`.
    void Image(const std::filesystem::path& from, const std::filesystem::path& to) const {
        std::filesystem::remove_all(to);
        std::filesystem::create_directories(to);
        for (const auto& [path, bytes] : durable_) {
            const std::filesystem::path p(path);
            // Paths are compared as written, so the folder must be spelled as in the names SQLite
            // passes. Files in subfolders are left out, so an image may lie inside the folder it
            // is taken from.
            if (p.parent_path() == from) std::ofstream(to / p.filename(), std::ios::binary) << bytes;
        }
    }

private:
    // The base must come first, because SQLite's file pointer is cast straight to File. SQLite
    // hands over raw memory and runs no constructors, hence a plain pointer for the path.
    struct File {
        sqlite3_file base;
        PowerCutVfs* vfs;
        std::string* path;  // null for SQLite's nameless temporary files
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* Real(sqlite3_file* f) { return Of(f)->real(); }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<PowerCutVfs*>(vfs->pAppData);
        File* f = Of(file);
        f->vfs = self;
        f->path = nullptr;
        const int rc = self->real_->xOpen(self->real_, name, f->real(), flags, outFlags);
        if (rc != SQLITE_OK) {
            // Null methods tell SQLite that there is nothing to close.
            f->base.pMethods = nullptr;
            return rc;
        }
        if (name) {
            f->path = new std::string(name);
            // An existing entry is kept, as closing and reopening makes nothing durable: with A
            // synced and AB written, the entry stays A. A file just created starts out empty.
            if (!self->durable_.count(*f->path)) self->durable_[*f->path] = Bytes(*f->path);
        }
        static const sqlite3_io_methods methods = MakeMethods();
        f->base.pMethods = &methods;
        return SQLITE_OK;
    }
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
        auto* self = static_cast<PowerCutVfs*>(vfs->pAppData);
        // A deletion counts as durable at once, whether or not the folder is to be synced.
        self->durable_.erase(name);
        return self->real_->xDelete(self->real_, name, syncDir);
    }

    static sqlite3_io_methods MakeMethods() {
        sqlite3_io_methods m{};
        // Version 3 includes the shared-memory calls WAL needs and the memory-mapping calls, so
        // the real files must offer them too.
        m.iVersion = 3;
        m.xClose = [](sqlite3_file* f) {
            const int rc = Real(f)->pMethods->xClose(Real(f));
            delete Of(f)->path;
            return rc;
        };
        m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return Real(f)->pMethods->xRead(Real(f), b, n, o);
        };
        m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return Real(f)->pMethods->xWrite(Real(f), b, n, o);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); };
        m.xSync = [](sqlite3_file* f, int flags) {
            const int rc = Real(f)->pMethods->xSync(Real(f), flags);
            // The only place where written bytes become durable: after a successful sync the whole
            // file is read back. A failed sync leaves the previous bytes in place.
            if (rc == SQLITE_OK && Of(f)->path) Of(f)->vfs->durable_[*Of(f)->path] = Bytes(*Of(f)->path);
            return rc;
        };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); };
        m.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
        m.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return Real(f)->pMethods->xFileControl(Real(f), op, a);
        };
        m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
        // The WAL index is reached through these calls and not through Open, so it never appears
        // in an image; SQLite rebuilds it from the WAL.
        m.xShmMap = [](sqlite3_file* f, int i, int n, int e, void volatile** p) {
            return Real(f)->pMethods->xShmMap(Real(f), i, n, e, p);
        };
        m.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
        };
        m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            return Real(f)->pMethods->xFetch(Real(f), o, n, p);
        };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return Real(f)->pMethods->xUnfetch(Real(f), o, p);
        };
        return m;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    std::map<std::string, std::string> durable_;
};

}  // namespace storetest
}  // namespace engine
