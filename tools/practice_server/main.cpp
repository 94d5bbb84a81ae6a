// ruvane-practice-server: a small game server on 127.0.0.1 for tests and for new
// players who want to see the client work.

#include "tools/practice_server/certificate.h"
#include "tools/practice_server/log.h"
#include "tools/practice_server/options.h"
#include "tools/practice_server/server.h"
#include "tools/practice_server/tls_context.h"

#include "tesk_core/buffer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

static volatile sig_atomic_t stop_requested = 0;

static void request_stop(int)
{
  stop_requested = 1;
}

// Writes the port through a temporary file and a rename, so a script polling for
// the file never reads half a number.
static int write_port_file(const char* path, int port)
{
  Buffer temporary(path);
  temporary.append(".tmp");
  FILE* file = fopen(temporary.text(), "w");
  if (!file)
    return 0;
  int ok = fprintf(file, "%d\n", port) > 0;
  if (fclose(file) != 0)
    ok = 0;
  if (ok && rename(temporary.text(), path) != 0)
    ok = 0;
  if (!ok)
    unlink(temporary.text());
  return ok;
}

int main(int argc, char** argv)
{
  practice_options options;
  Buffer error;
  if (!practice_parse_options(argc, argv, &options, &error)) {
    fprintf(stderr, "ruvane-practice-server: %s\n%s", error.text(), practice_usage());
    return 2;
  }
  if (options.help) {
    fputs(practice_usage(), stdout);
    return 0;
  }
  signal(SIGPIPE, SIG_IGN);

  X509* cert = nullptr;
  EVP_PKEY* key = nullptr;
  int have_identity = options.cert_file
                          ? practice_load_certificate(options.cert_file, options.key_file, &cert,
                                                      &key, &error)
                          : practice_make_certificate(&cert, &key, &error);
  if (!have_identity) {
    fprintf(stderr, "ruvane-practice-server: %s\n", error.text());
    return 1;
  }
  if (options.cert_out && !practice_write_certificate(options.cert_out, cert, &error)) {
    fprintf(stderr, "ruvane-practice-server: %s\n", error.text());
    X509_free(cert);
    EVP_PKEY_free(key);
    return 1;
  }
  SSL_CTX* context = practice_make_tls_context(cert, key, &error);
  X509_free(cert);
  EVP_PKEY_free(key);
  if (!context) {
    fprintf(stderr, "ruvane-practice-server: %s\n", error.text());
    return 1;
  }

  int status = 0;
  {
    practice_server server(options.modes);
    int listening = server.listen_on(context, options.port, options.max_clients,
                                     options.idle_seconds, &error);
    SSL_CTX_free(context);
    if (!listening) {
      fprintf(stderr, "ruvane-practice-server: %s\n", error.text());
      return 1;
    }
    if (options.port_file && !write_port_file(options.port_file, server.port())) {
      fprintf(stderr, "ruvane-practice-server: cannot write %s\n", options.port_file);
      return 1;
    }

    // The stop signals stay blocked except inside the wait, so one arriving
    // between the flag test and the wait still ends that wait.
    sigset_t stop_signals, wait_mask;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGHUP);
    sigprocmask(SIG_BLOCK, &stop_signals, &wait_mask);
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = request_stop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);

    printf("listening on 127.0.0.1:%d\n", server.port());
    fflush(stdout);
    if (!server.run(&stop_requested, &wait_mask))
      status = 1;
    practice_log("stopping with %d connection(s) open", server.connection_count());
  }
  return status;
}
