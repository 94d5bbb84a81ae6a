#pragma once
// A web site that serves a sound pack for one test: nginx on a free loopback
// port, RUVANE_WEB pointing at it while the site lives, the pack's files under
// /soundpack and the compressed manifest that lists them.

#include "support/nginx_server.h"
#include "support/temp_dir.h"
#include "updater/gzip_for_tests.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

// An opaque token standing for the server's hash of a file.
inline std::string token_for(const std::string& contents)
{
  char text[32];
  snprintf(text, sizeof text, "%020zx", std::hash<std::string>()(contents));
  return text;
}

class soundpack_site
{
public:
  // Starts the server on an empty pack; every manifest begins with manifest_head.
  explicit soundpack_site(const std::string& manifest_head = "") : manifest_head_(manifest_head)
  {
    root_.write_file("soundpack/placeholder", "");
    server_ = std::make_unique<nginx_server>(root_.path());
    if (server_->running())
      setenv(web_variable, ("127.0.0.1:" + std::to_string(server_->port())).c_str(), 1);
  }
  ~soundpack_site() { unsetenv(web_variable); }
  soundpack_site(const soundpack_site&) = delete;
  soundpack_site& operator=(const soundpack_site&) = delete;

  // Whether the server runs, and why not when it does not.
  bool running() const { return server_ && server_->running(); }
  std::string problem() const { return server_ ? server_->problem() : "stopped"; }
  // Stops the server: nothing listens on its port any more.
  void stop() { server_.reset(); }

  // The site's folder: what is written here is served as it is.
  temp_dir& files() { return root_; }

  // Serves files under /soundpack and a manifest listing them, then extra_lines as they are.
  void publish(const std::map<std::string, std::string>& files, const std::string& extra_lines = "")
  {
    std::string manifest = manifest_head_;
    for (const auto& [name, contents] : files) {
      root_.write_file("soundpack/" + name, contents);
      manifest += token_for(contents) + " " + std::to_string(contents.size()) + " " + name + "\n";
    }
    root_.write_file("soundpack/file_manifest_audio.txt.gz", gzip_for_tests(manifest + extra_lines));
  }

private:
  static constexpr const char* web_variable = "RUVANE_WEB";
  temp_dir root_;
  std::unique_ptr<nginx_server> server_;
  std::string manifest_head_;
};
