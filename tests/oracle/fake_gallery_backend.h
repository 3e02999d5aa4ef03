/*
 * Keeps per-campaign image galleries in nested maps and serves them through an HttpsTestServer
 * that routes each request to handle. Requests run on the server's thread, so every method that
 * reads or changes the maps or the settings takes m_mutex. Tests seed images with put and inspect
 * them with gallery. A path holding only a campaign is the list; a path with an image id addresses
 * one image, where GET, PUT and DELETE download, upload and delete. Failure, delay and list-body
 * settings stay in force until changed.
 */
#pragma once

#include "https_test_server.h"
#include "utils/json.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <mutex>

namespace questory::test {

// The backend's image gallery in memory, served over HTTPS: list, upload, download and
// delete, one gallery per campaign. Tests can hold back answers or make requests fail.
class FakeGalleryBackend
{
public:
    struct Image
    {
        std::string metadata; // the entry JSON as uploaded
        std::string bytes;
    };

    FakeGalleryBackend()
    {
        // Every request the server receives and logs is passed on to handle.
        server.setHandler([this](const httplib::Request &request, httplib::Response &response) { handle(request, response); });
    }

    QString baseUrl() const { return server.baseUrl(); }

    // Puts an image into the cloud as another device would.
    void put(const std::string &campaign, const std::string &id, const Json &metadata, const QByteArray &bytes)
    {
        std::lock_guard lock(m_mutex);
        // The metadata is stored as dumped text and parsed again for list answers. An existing id
        // is overwritten.
        m_galleries[campaign][id] = {metadata.dump(), bytes.toStdString()};
    }

    std::map<std::string, Image> gallery(const std::string &campaign) const
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_galleries.find(campaign);
        // Returns a copy, so the caller can read it without holding the lock. An unknown campaign
        // gives an empty map.
        return it == m_galleries.end() ? std::map<std::string, Image>() : it->second;
    }

    // The next list requests wait this long before answering.
    void delayLists(std::chrono::milliseconds delay)
    {
        std::lock_guard lock(m_mutex);
        m_listDelay = delay;
    }
    // Image downloads wait this long before answering.
    void delayDownloads(std::chrono::milliseconds delay)
    {
        std::lock_guard lock(m_mutex);
        m_downloadDelay = delay;
    }
    // Requests with this method answer status with body instead of being served.
    void failMethod(const std::string &method, int status, std::string body)
    {
        std::lock_guard lock(m_mutex);
        m_failMethod = method;
        m_failStatus = status;
        m_failBody = std::move(body);
    }
    void clearFailures()
    {
        std::lock_guard lock(m_mutex);
        // Clearing only the method turns failures off, because handle tests for an empty method
        // before comparing.
        m_failMethod.clear();
    }
    void setListBody(std::string body)
    {
        // A nonempty body replaces the list answer built from the gallery; an empty string
        // restores it.
        std::lock_guard lock(m_mutex);
        m_listBody = std::move(body);
    }

    int count(const std::string &method, bool list = false) const
    {
        int n = 0;
        for (const auto &request : server.received()) {
            // A list path, /api/oracle-gallery/<campaign>, has three slashes, and an image path
            // has four. The count draws on the server's log, so requests refused by failMethod or
            // answered 404 are included.
            const bool isList = std::count(request.path.begin(), request.path.end(), '/') == 3;
            if (request.method == method && isList == list)
                ++n;
        }
        return n;
    }

    HttpsTestServer server;

private:
    void handle(const httplib::Request &request, httplib::Response &response)
    {
        // "/api/oracle-gallery/<campaign>[/<image>]", decoded by the server.
        const std::string prefix = "/api/oracle-gallery/";
        // rfind at position 0 acts as a prefix test. Any other path gets a bodiless 404.
        if (request.path.rfind(prefix, 0) != 0) {
            response.status = 404;
            return;
        }
        const std::string rest = request.path.substr(prefix.size());
        const auto slash = rest.find('/');
        const std::string campaign = rest.substr(0, slash);
        // Without a slash, substr(0, npos) takes the whole rest as the campaign and the image
        // stays empty, which marks a list request.
        const std::string image = slash == std::string::npos ? std::string() : rest.substr(slash + 1);

        // The delay is chosen under the lock but slept outside it, so a held-back answer does not
        // block other requests or test calls.
        std::chrono::milliseconds delay{0};
        {
            std::lock_guard lock(m_mutex);
            // A failing method answers before any delay and before the gallery is touched.
            if (!m_failMethod.empty() && m_failMethod == request.method) {
                response.status = m_failStatus;
                response.set_content(m_failBody, "application/json");
                return;
            }
            if (image.empty())
                delay = m_listDelay;
            else if (request.method == "GET")
                delay = m_downloadDelay;
        }
        if (delay.count() > 0)
            std::this_thread::sleep_for(delay);

        std::lock_guard lock(m_mutex);
        // operator[] creates an empty gallery for an unknown campaign, so listing it returns an
        // empty images array.
        auto &gallery = m_galleries[campaign];
        if (request.method == "GET" && image.empty()) {
            if (!m_listBody.empty()) {
                response.set_content(m_listBody, "application/json");
                return;
            }
            Json images = Json::array();
            for (const auto &[id, stored] : gallery)
                images.push_back(Json::parse(stored.metadata));
            Json answer = Json::object();
            answer["images"] = images;
            response.set_content(answer.dump(), "application/json");
        } else if (request.method == "GET") {
            const auto it = gallery.find(image);
            if (it == gallery.end()) {
                response.status = 404;
                response.set_content(R"({"error":"Immagine non trovata."})", "application/json");
                return;
            }
            response.set_content(it->second.bytes, "image/png");
        } else if (request.method == "PUT") {
            // The metadata arrives base64url-encoded without padding in a header, and is stored as
            // that image's list entry. The body holds the image bytes.
            const QByteArray metadata = QByteArray::fromBase64(
                QByteArray::fromStdString(request.get_header_value("X-Oracle-Image-Metadata")),
                QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
            gallery[image] = {metadata.toStdString(), request.body};
            response.status = 201;
        } else if (request.method == "DELETE") {
            // Deleting an image that is not there still answers 204.
            gallery.erase(image);
            response.status = 204;
        }
    }

    mutable std::mutex m_mutex;
    std::map<std::string, std::map<std::string, Image>> m_galleries;
    std::chrono::milliseconds m_listDelay{0};
    std::chrono::milliseconds m_downloadDelay{0};
    std::string m_failMethod;
    int m_failStatus = 500;
    std::string m_failBody;
    std::string m_listBody;
};

} // namespace questory::test
