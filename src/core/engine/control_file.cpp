/*
 * Converts a download's control data to and from JSON text. serializeControl writes the members in
 * a fixed order, with the part table as a list of four-element arrays. parseControl reads them
 * back and rejects any text whose shape, counts, numbers or part states fall outside what
 * serializeControl writes, so a caller gets either a complete ControlData or nothing.
 */
#include "control_file.h"

#include <nlohmann/json.hpp>

#include <cstdint>


using namespace Qt::StringLiterals;
using ordered_json = nlohmann::ordered_json;

namespace zdm {

QByteArray serializeControl(const ControlData &data)
{
    ordered_json root;
    // An unknown ETag or size is written as null rather than left out, so a reader still finds the
    // key.
    root["ETag"] = data.etag ? ordered_json(data.etag->toStdString()) : ordered_json(nullptr);
    root["file_name"] = data.file_name.toStdString();
    root["file_size"] = data.file_size ? ordered_json(*data.file_size) : ordered_json(nullptr);
    root["number_of_parts"] = data.number_of_parts;
    ordered_json list = ordered_json::array();
    // All kPartSlots slots are written, not only number_of_parts of them, because parseControl
    // demands exactly that many; each slot is start, downloaded, state text and tries.
    for (const PartSlot &slot : data.parts)
        list.push_back(
            ordered_json::array({slot.start, slot.downloaded, partStateText(slot.state).toStdString(), slot.tries}));
    // The key's spelling belongs to the stored format and parseControl reads the same spelling;
    // changing one alone makes existing files unreadable.
    root["download_infromation_list"] = std::move(list);
    const std::string text = root.dump(2, ' ', true, ordered_json::error_handler_t::replace);
    return QByteArray::fromStdString(text);
}

std::optional<ControlData> parseControl(const QByteArray &bytes)
{
    // With exceptions turned off, malformed JSON gives a discarded value instead of a throw.
    const ordered_json root = ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return std::nullopt;
    try {
        ControlData data;
        // Presence is recorded apart from the value, so a null ETag and a missing key can be told
        // apart.
        data.has_etag_key = root.contains("ETag");
        data.has_size_key = root.contains("file_size");
        if (root.contains("ETag") && root["ETag"].is_string())
            data.etag = QString::fromStdString(root["ETag"].get<std::string>());
        if (root.contains("file_name") && root["file_name"].is_string())
            data.file_name = QString::fromStdString(root["file_name"].get<std::string>());
        if (root.contains("file_size") && root["file_size"].is_number_integer())
            data.file_size = root["file_size"].get<qint64>();
        if (!root.contains("number_of_parts") || !root.contains("download_infromation_list"))
            return std::nullopt;
        const auto &count = root["number_of_parts"];
        // The count is checked as qint64 before get<int>, because a huge count could otherwise
        // wrap into range.
        if (!count.is_number_integer() || count.get<qint64>() < 1 || count.get<qint64>() > kPartSlots)
            return std::nullopt;
        data.number_of_parts = count.get<int>();
        const auto &list = root["download_infromation_list"];
        if (data.number_of_parts < 1 || data.number_of_parts > kPartSlots || !list.is_array() ||
            list.size() != kPartSlots)
            return std::nullopt;
        for (int i = 0; i < kPartSlots; ++i) {
            const auto &slot = list[static_cast<std::size_t>(i)];
            // Numbers must be whole numbers in range; anything else is a table
            // that no run of the program wrote.
            if (!slot.is_array() || slot.size() != 4 || !slot[0].is_number_integer() ||
                !slot[1].is_number_integer() || !slot[2].is_string() || !slot[3].is_number_integer())
                return std::nullopt;
            // An unsigned value above INT64_MAX would turn negative under get<qint64>, so it is
            // refused before the conversion.
            if (slot[0].is_number_unsigned() && slot[0].get<std::uint64_t>() > std::uint64_t(INT64_MAX))
                return std::nullopt;
            if (slot[1].is_number_unsigned() && slot[1].get<std::uint64_t>() > std::uint64_t(INT64_MAX))
                return std::nullopt;
            const qint64 tries = slot[3].get<qint64>();
            // Tries from -1 up to 1048576 are accepted, and that range keeps the cast to int
            // exact.
            if (tries < -1 || tries > 1 << 20)
                return std::nullopt;
            const auto state = partStateFromText(QString::fromStdString(slot[2].get<std::string>()));
            if (!state)
                return std::nullopt;
            data.parts[static_cast<std::size_t>(i)] =
                PartSlot{slot[0].get<qint64>(), slot[1].get<qint64>(), *state, static_cast<int>(tries)};
        }
        return data;
    } catch (const nlohmann::json::exception &) {
        return std::nullopt;
    }
}

}  // namespace zdm
