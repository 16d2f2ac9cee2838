#include "platform/web/http_get.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <optional>
#include <system_error>

#include "platform/version.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// No real answer's head comes near these; a longer one is refused rather than held.
constexpr std::size_t kMaxLine = 16 * 1024;
constexpr std::size_t kMaxHead = 64 * 1024;

struct Url {
  std::string host;
  std::string port = "80";
  std::string authority;
  std::string target;
};

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

// Splits "http://host[:port][/target]" (the host may be a bracketed IPv6 address).
// False for any other scheme, a missing host, a bad port, user info, or a space or
// control character anywhere, which could otherwise change the request sent.
bool ParseUrl(std::string_view url, Url& out) {
  constexpr std::string_view kScheme = "http://";
  if (!url.starts_with(kScheme)) return false;
  if (std::any_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
      })) {
    return false;
  }
  url.remove_prefix(kScheme.size());
  const std::size_t end = std::min(url.find_first_of("/?#"), url.size());
  const std::string_view authority = url.substr(0, end);
  const std::string_view rest = url.substr(end, url.find('#', end) - end);
  out.authority = authority;
  out.target = rest.starts_with('/') ? std::string(rest) : "/" + std::string(rest);

  std::string_view host = authority;
  std::string_view port;
  bool hasPort = false;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = authority.substr(1, close - 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) return false;
    hasPort = !after.empty();
    if (hasPort) port = after.substr(1);
  } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
    hasPort = true;
  }
  if (host.empty() || host.find('@') != std::string_view::npos) return false;
  if (hasPort) {
    if (!IsDigits(port) || port.size() > 5) return false;
    const int number = std::stoi(std::string(port));
    if (number < 1 || number > 65535) return false;
    out.port = port;
  }
  out.host = host;
  return true;
}

std::string Describe(int problem) {
  return std::error_code(problem, std::generic_category()).message();
}

// Waits until the socket is ready for `events`, for at most `seconds`; false when the
// time ran out or polling failed. A socket in error counts as ready: the next call on
// it reports the error.
bool WaitFor(int fd, short events, double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(seconds));
  pollfd watched{fd, events, 0};
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    const int ready = poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(left, 0)));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

// Owns a socket and closes it.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// A connected socket to one of the host's addresses, tried in the order the resolver
// gives them, each for at most `seconds`; -1 (and `error` says why) when none answers.
int Connect(const Url& url, double seconds, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (const int failed = getaddrinfo(url.host.c_str(), url.port.c_str(), &hints, &found)) {
    error = "Could not find the host " + url.host + ": " + gai_strerror(failed);
    return -1;
  }
  int connected = -1;
  int problem = 0;
  for (const addrinfo* address = found; address && connected < 0; address = address->ai_next) {
    const int fd = socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                          address->ai_protocol);
    if (fd < 0) {
      problem = errno;
      continue;
    }
    problem = connect(fd, address->ai_addr, address->ai_addrlen) == 0 ? 0 : errno;
    if (problem == EINPROGRESS) {
      socklen_t length = sizeof problem;
      if (!WaitFor(fd, POLLOUT, seconds)) {
        problem = ETIMEDOUT;
      } else if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &problem, &length) != 0) {
        problem = errno;
      }
    }
    if (problem == 0) {
      connected = fd;
    } else {
      close(fd);
    }
  }
  freeaddrinfo(found);
  if (connected < 0) error = "Could not connect to " + url.authority + ": " + Describe(problem);
  return connected;
}

bool SendAll(int fd, std::string_view bytes, double seconds) {
  while (!bytes.empty()) {
    if (!WaitFor(fd, POLLOUT, seconds)) return false;
    const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return false;
    if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// The answer's bytes as they arrive, each read waiting at most the read limit.
class AnswerReader {
 public:
  AnswerReader(int fd, double seconds) : fd_(fd), seconds_(seconds) {}

  // Reads what has arrived onto the buffer; false at the end of the stream, or when a
  // read failed or timed out (then `failure` says so).
  bool More() {
    for (;;) {
      if (!WaitFor(fd_, POLLIN, seconds_)) {
        failure = "The server did not answer in time";
        return false;
      }
      char chunk[16 * 1024];
      const ssize_t got = recv(fd_, chunk, sizeof chunk, 0);
      if (got > 0) {
        buffer_.erase(0, start_);
        start_ = 0;
        buffer_.append(chunk, static_cast<std::size_t>(got));
        return true;
      }
      if (got == 0) return false;
      if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
        failure = "Reading the answer failed: " + Describe(errno);
        return false;
      }
    }
  }

  // The next line without its line end ("\r\n", or a lone "\n"); nullopt when the
  // stream ends first or the line is longer than any real head's.
  std::optional<std::string> Line() {
    std::size_t end;
    while ((end = buffer_.find('\n', start_)) == std::string::npos) {
      if (buffer_.size() - start_ > kMaxLine || !More()) return std::nullopt;
    }
    std::string line = buffer_.substr(start_, end - start_);
    start_ = end + 1;
    if (line.ends_with('\r')) line.pop_back();
    return line;
  }

  // Moves up to `count` bytes that have arrived into `out`; how many it moved.
  std::size_t Take(std::size_t count, std::string& out) {
    const std::size_t taken = std::min(count, buffer_.size() - start_);
    out.append(buffer_, start_, taken);
    start_ += taken;
    return taken;
  }

  std::string failure;

 private:
  int fd_;
  double seconds_;
  std::string buffer_;
  std::size_t start_ = 0;
};

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct Head {
  int status = 0;
  std::optional<std::uint64_t> length;
  bool chunked = false;
};

// Reads one status line and its headers. False (and `error` says why) when the answer
// is not HTTP, is cut off, or announces its length in ways that disagree.
bool ReadHead(AnswerReader& in, Head& head, std::string& error) {
  const std::optional<std::string> status = in.Line();
  const auto fail = [&](std::string why) {
    error = in.failure.empty() ? std::move(why) : in.failure;
    return false;
  };
  if (!status) return fail("The server closed the connection without an answer");
  const std::string_view line = *status;
  if (!line.starts_with("HTTP/1.") || line.size() < 12 || line[8] != ' ' ||
      !IsDigits(line.substr(9, 3)) || (line.size() > 12 && line[12] != ' ')) {
    return fail("The server's answer is not HTTP");
  }
  head = Head{};
  head.status = std::stoi(std::string(line.substr(9, 3)));
  if (head.status < 100) return fail("The server's answer is not HTTP");
  std::size_t headBytes = line.size();
  for (;;) {
    const std::optional<std::string> header = in.Line();
    if (!header) return fail("The answer's head is cut off or too long");
    if (header->empty()) return true;
    headBytes += header->size();
    if (headBytes > kMaxHead) return fail("The answer's head is cut off or too long");
    const std::size_t colon = header->find(':');
    if (colon == std::string::npos) continue;
    const std::string name = Lower(Trim(std::string_view(*header).substr(0, colon)));
    const std::string_view value = Trim(std::string_view(*header).substr(colon + 1));
    if (name == "content-length") {
      if (!IsDigits(value) || value.size() > 18) return fail("The answer's length is not a number");
      const std::uint64_t length = std::stoull(std::string(value));
      if (head.length && *head.length != length) return fail("The answer gives two lengths");
      head.length = length;
    } else if (name == "transfer-encoding") {
      const std::string codings = Lower(value);
      head.chunked = Trim(std::string_view(codings).substr(codings.rfind(',') + 1)) == "chunked";
    }
  }
}

// Reads the body after `head` into answer.body: in chunks, to the announced length or
// to the end of the stream. False (and answer.error says why) when it is cut off,
// malformed or larger than maxBytes.
bool ReadBody(AnswerReader& in, const Head& head, std::size_t maxBytes,
              const HttpProgress& progress, HttpAnswer& answer) {
  const std::string tooLarge = "The answer is larger than " + std::to_string(maxBytes) + " bytes";
  const std::string cutOff = "The connection closed before the whole answer came";
  const auto fail = [&](const std::string& why) {
    answer.error = in.failure.empty() ? why : in.failure;
    return false;
  };
  const std::uint64_t total = head.chunked ? 0 : head.length.value_or(0);
  // Reads `count` more bytes of the body, or to the end of the stream when unknown.
  const auto read = [&](std::optional<std::uint64_t> count) {
    std::uint64_t left = count.value_or(maxBytes + std::uint64_t{1});
    for (;;) {
      left -= in.Take(static_cast<std::size_t>(std::min<std::uint64_t>(left, maxBytes + 1)),
                      answer.body);
      if (answer.body.size() > maxBytes) return fail(tooLarge);
      if (progress) progress(answer.body.size(), total);
      if (count && left == 0) return true;
      // A body without a length ends with the stream; any other end cuts it off.
      if (!in.More()) return (count || !in.failure.empty()) ? fail(cutOff) : true;
    }
  };
  if (head.status == 204 || head.status == 304) return true;
  if (!head.chunked) {
    if (head.length && *head.length > maxBytes) return fail(tooLarge);
    return read(head.length);
  }
  for (;;) {
    const std::optional<std::string> line = in.Line();
    if (!line) return fail(cutOff);
    const std::string_view digits = Trim(std::string_view(*line).substr(0, line->find(';')));
    if (digits.empty() || digits.size() > 15 ||
        !std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
      return fail("The answer's chunks are malformed");
    }
    const std::uint64_t size = std::stoull(std::string(digits), nullptr, 16);
    if (size == 0) break;
    if (size > maxBytes - answer.body.size()) return fail(tooLarge);
    if (!read(size)) return false;
    const std::optional<std::string> end = in.Line();
    if (!end) return fail(cutOff);
    if (!end->empty()) return fail("The answer's chunks are malformed");
  }
  // Trailer fields, up to the empty line that ends the answer.
  std::optional<std::string> trailer = in.Line();
  while (trailer && !trailer->empty()) trailer = in.Line();
  return true;
}

}  // namespace

HttpAnswer HttpGet(std::string_view url, const WebTimeouts& limits, std::size_t maxBytes,
                   const HttpProgress& progress) {
  HttpAnswer answer;
  Url parts;
  if (!ParseUrl(url, parts)) {
    answer.error = "Unsupported URL";
    return answer;
  }
  const Socket socket(Connect(parts, limits.connectSeconds, answer.error));
  if (socket.fd() < 0) return answer;
  const std::string request = "GET " + parts.target + " HTTP/1.1\r\nHost: " + parts.authority +
                              "\r\nUser-Agent: Wavebound/" + std::string(Version()) +
                              "\r\nAccept: */*\r\nConnection: close\r\n\r\n";
  if (!SendAll(socket.fd(), request, limits.readSeconds)) {
    answer.error = "Could not send the request to " + parts.authority;
    return answer;
  }
  return ReadHttpAnswer(socket.fd(), limits.readSeconds, maxBytes, progress);
}

HttpAnswer ReadHttpAnswer(int fd, double readSeconds, std::size_t maxBytes,
                          const HttpProgress& progress) {
  HttpAnswer answer;
  AnswerReader in(fd, readSeconds);
  Head head;
  // Interim answers (100 Continue and the like) come before the real one.
  do {
    if (!ReadHead(in, head, answer.error)) return answer;
  } while (head.status >= 100 && head.status < 200);
  if (!ReadBody(in, head, maxBytes, progress, answer)) {
    answer.body.clear();
    return answer;
  }
  answer.status = head.status;
  return answer;
}

}  // namespace platform
