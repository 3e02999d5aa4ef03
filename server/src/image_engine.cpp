/*
 * Asks an image engine for one picture and turns its answer into PNG bytes. generateImage builds
 * either an OpenAI-style images request or an sdapi txt2img request, posts it, and pulls the first
 * Base64 image out of the JSON answer. normaliseEngineImage then decodes that image to check it,
 * returns a fitting PNG unchanged, and re-encodes JPEG or crops dungeon pictures to the grid.
 * Failures become HttpError: 503 when no engine is configured, 504 on a read time-out and 502 for
 * everything else.
 */
#include "image_engine.h"

#include "base64.h"
#include "http_error.h"
#include "image_codec.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace questory::server {
namespace {

const char *const unreachable = "Il motore di immagini non è raggiungibile. Riprova più tardi.";
const char *const timedOut = "Il motore di immagini non ha risposto in tempo.";
const char *const badAnswer = "Il motore di immagini ha restituito una risposta non valida.";
const char *const badImage = "Il motore di immagini non ha restituito un’immagine valida.";

// The engine's HTTP status is put into the message for the client.
std::string refused(int status)
{
    return "Il motore di immagini ha rifiutato la richiesta (" + std::to_string(status) + ").";
}

std::string decodeImageText(std::string text)
{
    // Some servers answer with a data URL.
    if (text.rfind("data:", 0) == 0) {
        // Everything up to the first comma is dropped, e.g. "data:image/png;base64,iVBO…" leaves
        // "iVBO…"; a data URL with no comma leaves empty text, which is refused below.
        const auto comma = text.find(',');
        text = comma == std::string::npos ? std::string() : text.substr(comma + 1);
    }
    const auto bytes = base64Decode(text);
    // Decoding uses the strict standard alphabet, and an empty decoded result is refused as well.
    if (!bytes || bytes->empty())
        throw HttpError(502, badImage);
    return *bytes;
}

} // namespace

std::pair<int, int> imageSizeFor(const std::string &type)
{
    // 1024 × 1536 gives the desktop grid 24 × 36 square cells.
    if (type == "dungeon")
        return {1024, 1536};
    return {1024, 1024};
}

std::string normaliseEngineImage(const std::string &bytes, bool dungeon)
{
    std::optional<RgbaImage> decoded;
    // Bytes that are neither PNG nor JPEG leave decoded empty, so they end in a 502.
    const bool png = hasPngSignature(bytes);
    if (png)
        decoded = decodePng(bytes);
    else if (hasJpegSignature(bytes))
        decoded = decodeJpeg(bytes);
    if (!decoded)
        throw HttpError(502, badImage);
    // Non-dungeon pictures always fit, so a valid PNG of those types is returned as received,
    // without re-encoding.
    const bool fits = !dungeon || fitsDungeonGrid(decoded->width, decoded->height);
    if (png && fits)
        return bytes;
    // A fitting JPEG is re-encoded as it is; a dungeon picture that does not fit is cropped, and a
    // crop too small to hold one cell comes back with width 0.
    RgbaImage image = fits ? std::move(*decoded) : cropToDungeonGrid(*decoded);
    if (image.width == 0)
        throw HttpError(502, badImage);
    std::string encoded = encodePng(image);
    if (encoded.empty())
        throw HttpError(502, badImage);
    return encoded;
}

std::string generateImage(const ImageEngineConfig &config, const ImageRequest &request)
{
    // An empty or unparsable URL counts as no engine configured.
    const auto base = parseBaseUrl(config.url);
    if (!base)
        throw HttpError(503, "Il motore di immagini non è configurato su questo server.");
    const auto [width, height] = imageSizeFor(request.type);
    // Any api value other than "openai" is treated as sdapi.
    const bool openai = config.api == "openai";

    nlohmann::json body;
    std::string path;
    httplib::Headers headers;
    if (openai) {
        path = base->pathPrefix + "/v1/images/generations";
        if (!config.model.empty())
            body["model"] = config.model;
        body["prompt"] = imagePrompt(request);
        body["n"] = 1;
        // The size is sent as text, e.g. "1024x1536" for a dungeon.
        body["size"] = std::to_string(width) + "x" + std::to_string(height);
        body["response_format"] = "b64_json";
        // Quality names differ between model families; others keep the service's default.
        if (config.model.rfind("gpt-image", 0) == 0)
            body["quality"] = request.quality;
        else if (config.model == "dall-e-3")
            body["quality"] = request.quality == "high" ? "hd" : "standard";
        if (!config.key.empty())
            headers.emplace("Authorization", "Bearer " + config.key);
    } else {
        path = base->pathPrefix + "/sdapi/v1/txt2img";
        body["prompt"] = imagePrompt(request);
        body["negative_prompt"] = negativePrompt();
        body["width"] = width;
        body["height"] = height;
        // High quality asks for 36 sampling steps, and any other quality asks for 24.
        body["steps"] = request.quality == "high" ? 36 : 24;
        body["cfg_scale"] = 7;
        body["batch_size"] = 1;
        body["n_iter"] = 1;
        if (!config.key.empty())
            headers.emplace("Authorization", "Basic " + base64Encode(config.key));
    }

    std::unique_ptr<httplib::Client> client;
    try {
        client = makeClient(*base, config.tls, 10, config.timeoutSeconds);
    } catch (const std::exception &error) {
        std::cerr << "image engine: " << error.what() << std::endl;
        throw HttpError(502, unreachable);
    }
    auto response = client->Post(path, headers, body.dump(), "application/json");
    if (!response) {
        const auto error = response.error();
        std::cerr << "image engine: " << httplib::to_string(error) << std::endl;
        // Only a read error counts as a time-out (504); every other transport error reports the
        // engine as unreachable (502).
        throw HttpError(error == httplib::Error::Read ? 504 : 502, error == httplib::Error::Read ? timedOut : unreachable);
    }
    if (response->status < 200 || response->status > 299) {
        std::cerr << "image engine: status " << response->status << std::endl;
        throw HttpError(502, refused(response->status));
    }
    // The answer is parsed without exceptions; a non-object result, including a parse failure, is
    // a bad answer.
    const nlohmann::json answer = nlohmann::json::parse(response->body, nullptr, false);
    if (!answer.is_object())
        throw HttpError(502, badAnswer);

    std::string bytes;
    if (openai) {
        const auto data = answer.find("data");
        // Only the first element of "data" is used, and it must hold a "b64_json" string.
        if (data == answer.end() || !data->is_array() || data->empty() || !(*data)[0].is_object()
            || !(*data)[0].contains("b64_json") || !(*data)[0]["b64_json"].is_string())
            throw HttpError(502, badAnswer);
        bytes = decodeImageText((*data)[0]["b64_json"].get<std::string>());
    } else {
        const auto images = answer.find("images");
        if (images == answer.end() || !images->is_array() || images->empty() || !(*images)[0].is_string())
            throw HttpError(502, badAnswer);
        bytes = decodeImageText((*images)[0].get<std::string>());
    }
    // Only requests of type "dungeon" are checked against the grid.
    return normaliseEngineImage(bytes, request.type == "dungeon");
}

} // namespace questory::server
