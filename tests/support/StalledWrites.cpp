#include "support/StalledWrites.h"

#include <cerrno>
#include <cstddef>
#include <iterator>
#include <optional>
#include <system_error>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace vorlane::test {
namespace {

// The filter below takes the numbers of the calls and the place of their arguments from x86-64; elsewhere it would
// have to be written anew, and until then it is not made.
#ifdef __x86_64__
constexpr std::optional<__u32> kArchitecture = AUDIT_ARCH_X86_64;
#else
constexpr std::optional<__u32> kArchitecture;
#endif

}  // namespace

bool writes_can_be_stalled() { return kArchitecture.has_value(); }

void stall_writes_to(int descriptor) {
    if (!kArchitecture) {
        throw std::system_error(std::make_error_code(std::errc::function_not_supported),
                                "seccomp on this architecture");
    }
    // A filter may answer a call with an error number; with 0 the call returns 0 without running.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, *kArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_write, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        // The low half of the first argument, on this little-endian machine.
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(descriptor), 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | 0),
    };
    const sock_fprog filter = {static_cast<unsigned short>(std::size(program)), program};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        throw std::system_error(errno, std::generic_category(), "seccomp");
    }
}

}  // namespace vorlane::test
