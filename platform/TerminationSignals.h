#pragma once

// Makes SIGTERM, SIGINT and SIGHUP end the event loop (exit code 0) instead of killing the process
// on the spot, so that what the game leaves while it runs (the private folder of level images) is
// removed as at a normal end. Call once, after the application object exists.
void QuitOnTerminationSignals();

// A file-size limit (ulimit -f) makes a write past it fail with EFBIG instead of killing the
// process with SIGXFSZ: the sound layer maps a large shared-memory file at start, and a save
// reports the failure in its error box. Call once, before anything writes a file.
void IgnoreFileSizeSignal();
