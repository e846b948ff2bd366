#pragma once

#include <zlib.h>

namespace vokabix {

// A zlib inflating stream, ended with its owner. windowBits as inflateInit2 takes them:
// 16 + MAX_WBITS for a gzip stream, -MAX_WBITS for raw deflate data.
class InflateStream {
public:
    explicit InflateStream(int windowBits) { ok_ = inflateInit2(&stream_, windowBits) == Z_OK; }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
    ~InflateStream() {
        if (ok_) {
            inflateEnd(&stream_);
        }
    }
    bool ok() const { return ok_; }
    z_stream& get() { return stream_; }

private:
    z_stream stream_{};
    bool ok_ = false;
};

}  // namespace vokabix
