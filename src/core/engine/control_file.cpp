#include "control_file.h"

#include <QSaveFile>

#include <nlohmann/json.hpp>


using namespace Qt::StringLiterals;
using ordered_json = nlohmann::ordered_json;

namespace zdm {

QByteArray serializeControl(const ControlData &data)
{
    ordered_json root;
    root["ETag"] = data.etag ? ordered_json(data.etag->toStdString()) : ordered_json(nullptr);
    root["file_name"] = data.file_name.toStdString();
    root["file_size"] = data.file_size ? ordered_json(*data.file_size) : ordered_json(nullptr);
    root["number_of_parts"] = data.number_of_parts;
    ordered_json list = ordered_json::array();
    for (const PartSlot &slot : data.parts)
        list.push_back(ordered_json::array({slot.start, slot.downloaded, slot.state.toStdString(), slot.tries}));
    root["download_infromation_list"] = std::move(list);
    const std::string text = root.dump(2, ' ', true, ordered_json::error_handler_t::replace);
    return QByteArray::fromStdString(text);
}

std::optional<ControlData> parseControl(const QByteArray &bytes)
{
    const ordered_json root = ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return std::nullopt;
    try {
        ControlData data;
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
        data.number_of_parts = root["number_of_parts"].get<int>();
        const auto &list = root["download_infromation_list"];
        if (data.number_of_parts < 1 || data.number_of_parts > kPartSlots || !list.is_array() ||
            list.size() != kPartSlots)
            return std::nullopt;
        for (int i = 0; i < kPartSlots; ++i) {
            const auto &slot = list[static_cast<std::size_t>(i)];
            if (!slot.is_array() || slot.size() != 4)
                return std::nullopt;
            data.parts[static_cast<std::size_t>(i)] = PartSlot{slot[0].get<qint64>(), slot[1].get<qint64>(),
                                     QString::fromStdString(slot[2].get<std::string>()), slot[3].get<int>()};
        }
        return data;
    } catch (const nlohmann::json::exception &) {
        return std::nullopt;
    }
}

bool writeControlFile(const QString &path, const ControlData &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = serializeControl(data);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

PartLayout definePartSizes(std::optional<qint64> file_size, int requested_threads)
{
    PartLayout layout;
    if (!file_size) {
        layout.number_of_parts = 1;
        layout.number_of_threads = 1;
        layout.parts[0] = PartSlot{0, 0, u"pending"_s, -1};
        for (int i = 1; i < kPartSlots; ++i)
            layout.parts[static_cast<std::size_t>(i)] = PartSlot{0, 0, u"complete"_s, -1};
        return layout;
    }
    const qint64 size = *file_size;
    const qint64 part_size = size / kPartSlots;
    layout.number_of_threads = std::max(1, requested_threads);
    qint64 step = part_size;
    if (part_size >= kMinPartSize) {
        layout.number_of_parts = kPartSlots;
    } else {
        step = kMinPartSize;
        layout.number_of_parts = static_cast<int>(std::max<qint64>(1, (size + kMinPartSize - 1) / kMinPartSize));
        layout.number_of_threads = layout.number_of_parts;
    }
    for (int i = 0; i < kPartSlots; ++i) {
        auto &slot = layout.parts[static_cast<std::size_t>(i)];
        slot = i < layout.number_of_parts ? PartSlot{i * step, 0, u"pending"_s, -1} : PartSlot{size, 0, u"complete"_s, -1};
    }
    return layout;
}

qint64 resumeParts(PartTable &parts, int number_of_parts)
{
    qint64 downloaded = 0;
    for (int i = 0; i < number_of_parts; ++i) {
        PartSlot &slot = parts[static_cast<std::size_t>(i)];
        if (slot.state != u"complete"_s)
            slot = PartSlot{slot.start, slot.downloaded, u"pending"_s, -1};
        downloaded += slot.downloaded;
    }
    return downloaded;
}

qint64 partEnd(const PartTable &parts, int number_of_parts, int index, qint64 file_size)
{
    return index + 1 < number_of_parts ? parts[static_cast<std::size_t>(index + 1)].start : file_size;
}

}  // namespace zdm
