#pragma once
// Drops the power to write where a folder's mode forbids it, as a player's
// process has it, for the life of the object (tests may run as root). Only the
// calling thread's effective set changes, and it is put back.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class NoOverride {
public:
    NoOverride() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        changed_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~NoOverride() {
        if (changed_) syscall(SYS_capset, &header_, saved_);
    }
    NoOverride(const NoOverride&) = delete;
    NoOverride& operator=(const NoOverride&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool changed_ = false;
};
