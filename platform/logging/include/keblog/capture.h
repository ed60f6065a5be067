// Test support of the logging library: records can be captured instead of written to stderr.
#ifndef KEBLOG_CAPTURE_H
#define KEBLOG_CAPTURE_H

#include <keblog/keblog.h>

#include <cstddef>
#include <string>
#include <vector>

namespace keblog {

struct Record {
    enum class Kind { Fatal, Trace };
    Kind kind = Kind::Fatal;
    int constant = 0;
    int code = 0;
    std::string file;
    int line = 0;
    std::string function;
    std::string component;
    std::string message;
};

// While a capture is alive, every record goes to the newest capture instead of stderr.
class KEB_API Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Record> records() const;
    std::vector<std::string> messages() const;
    std::size_t size() const;
    void clear();

private:
    friend void deliver(Record record);
    Capture* previous_;
    struct State;
    State* state_;
};

// Overrides the level read from KEB_TRACE_LEVEL; a negative level goes back to the environment.
KEB_API void SetTraceLevel(int level);

}  // namespace keblog

#endif
