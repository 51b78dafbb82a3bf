#pragma once

#include <cstdint>
#include <map>

#include "pc/files.h"

namespace pc {

/// Makes one operation of a series fail.
class Fault {
public:
    /// With 1 the next operation fails, with 2 the one after it; 0 disarms.
    void arm(int nth) { countdown = nth; }
    bool armed() const { return countdown > 0; }

    /// Counts one operation.
    bool strikes() { return armed() && --countdown == 0; }

private:
    int countdown = 0;
};

enum class FileOperation { open, create, read, write, sync, close, rename, remove };

/// What the machine is fitted with. Tests take things away, or make them fail.
struct Equipment {
    bool mouse = true;
    bool vga = true;
    bool vesa = true;
    int vesa_granularity = 64; ///< in kilobytes
    Fault vesa_mode_change;
    bool ems_manager = true;
    std::uint8_t ems_version = 0x40; ///< binary-coded decimal
    int ems_pages = 64;
    Fault ems_allocation;
    bool sample_device = true;
    int ultramid_interrupt = 0x7a;
    Fault allocation;
    Fault dos_allocation;
    std::map<FileOperation, Fault> files;
    FileError file_fault_reason = FileError::device_error; ///< what a file operation that a fault strikes reports
};

Equipment& equipment();

} // namespace pc
