#pragma once

#include "image_request.h"
#include "outgoing_http.h"

#include <string>

namespace questory::server {

// A configured image engine: a Stable Diffusion server speaking /sdapi/v1/txt2img, or any
// service speaking the OpenAI images API (/v1/images/generations, "b64_json").
struct ImageEngineConfig
{
    std::string url;           // base address; empty when no engine is configured
    std::string api = "sdapi"; // "sdapi" or "openai"
    std::string key;           // openai: bearer key; sdapi: "user:password" for HTTP basic, if set
    std::string model;         // openai "model"; sent only when set
    int timeoutSeconds = 170;  // below the desktop program's 180 s, so it hears our answer
    OutgoingTls tls;
};

// Asks the engine for one picture and returns it as PNG bytes that the desktop program can
// use: verified by decoding; JPEG converted; dungeon pictures cropped to the grid if needed.
// Throws HttpError (502 engine failure, 504 time-out).
std::string generateImage(const ImageEngineConfig &config, const ImageRequest &request);

// Checks what an engine returned and turns it into the answer's PNG; throws HttpError(502).
std::string normaliseEngineImage(const std::string &bytes, bool dungeon);

// The picture size asked of the engine for a request type.
std::pair<int, int> imageSizeFor(const std::string &type);

} // namespace questory::server
