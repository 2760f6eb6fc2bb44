// Hashes a file the way a finished download is verified, and prints the
// digest as sha256sum does: "HEX  FILE". For timing against sha256sum on
// the same file (bench/README.md).
//
//   zdm_checksum_bench FILE [sha-256|sha-512|sha-1|md5]

#include "engine/checksum.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: zdm_checksum_bench FILE [sha-256|sha-512|sha-1|md5]\n");
        return 2;
    }
    const auto algorithm = zdm::digestAlgorithmFromName(QString::fromLocal8Bit(argc == 3 ? argv[2] : "sha-256"));
    if (!algorithm) {
        std::fprintf(stderr, "zdm_checksum_bench: unknown algorithm %s\n", argv[2]);
        return 2;
    }
    const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        std::fprintf(stderr, "zdm_checksum_bench: %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    int error = 0;
    const auto hex = zdm::hashFile(fd, info.st_size, *algorithm, {}, error);
    ::close(fd);
    if (!hex) {
        std::fprintf(stderr, "zdm_checksum_bench: %s: %s\n", argv[1], std::strerror(error));
        return 1;
    }
    std::printf("%s  %s\n", hex->constData(), argv[1]);
    return 0;
}
