// Holds a file under an exclusive flock until a line arrives on stdin, as a
// program on another workstation would while it writes the roster.
// Usage: roster_lock_holder <file>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: roster_lock_holder <file>\n";
        return 2;
    }
    const int fd = ::open(argv[1], O_RDWR | O_CREAT, 0644);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::cout << "verrouillé" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    ::flock(fd, LOCK_UN);
    ::close(fd);
    return 0;
}
