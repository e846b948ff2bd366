/*
 * Builds dictionary entries from XDXF by feeding XML tokens through a small state machine. Start,
 * End and Text share its state: article_ is set inside an article, inKey_ inside a key, and
 * header_ names the header field being gathered. Key text goes to KeyVariants and other article
 * text to the markup converter, and the article's end tag sends its lines to the sink with the
 * collected headwords. The description is handed over only after a complete read without errors.
 */
#include "import/xdxf_reader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "import/markup_lines.h"
#include "import/source_data.h"
#include "import/source_language.h"
#include "import/xml_reader.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

constexpr std::size_t kMaxKeyVariants = 16;

// The variants of one <k> key as its text arrives. Once the variants cannot double any
// more, an optional part is dropped unread: copying the grown variants for every further
// <opt> made a key of many of them quadratic.
class KeyVariants {
public:
    void Text(std::string_view utf8) {
        if (optionalDepth_ > 0 && !keepOptional_) {
            return;
        }
        const std::u16string text = Utf8ToUtf16(utf8);
        // Text inside an optional part extends only the copies; text outside it extends every
        // variant.
        for (std::u16string& variant : optionalDepth_ > 0 ? withOptional_ : variants_) {
            variant += text;
        }
    }
    // Only the outermost optional part makes copies; nested ones just raise the depth, and their
    // text belongs to the outer part.
    void StartOptional() {
        if (optionalDepth_++ == 0) {
            // One variant grows to 2, 4, 8 and 16; at 16 a further doubling would pass the limit,
            // so a fifth optional part is dropped.
            keepOptional_ = variants_.size() * 2 <= kMaxKeyVariants;
            withOptional_ = keepOptional_ ? variants_ : std::vector<std::u16string>();
        }
    }
    void EndOptional() {
        if (optionalDepth_ > 0 && --optionalDepth_ == 0 && keepOptional_) {
            // The longer forms go in front. For "colo", optional "u", then "r", the variants here
            // become "colou" and "colo", and end as "colour" and "color".
            variants_.insert(variants_.begin(), withOptional_.begin(), withOptional_.end());
        }
    }
    // Drops empty and repeated keys, keeping the first of each, and resets the object so that the
    // next key starts from one empty variant.
    std::vector<std::u16string> Take() {
        std::vector<std::u16string> keys;
        for (const std::u16string& variant : variants_) {
            std::u16string key = OneLine(variant);
            if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) {
                keys.push_back(std::move(key));
            }
        }
        *this = KeyVariants();
        return keys;
    }

private:
    std::vector<std::u16string> variants_{std::u16string()};
    std::vector<std::u16string> withOptional_;
    int optionalDepth_ = 0;
    bool keepOptional_ = false;
};

bool IsHeaderField(std::string_view name) {
    return name == "full_name" || name == "full_title" || name == "title" ||
           name == "description" || name == "dict_src_url" || name == "website";
}

class XdxfReader {
public:
    XdxfReader(const std::filesystem::path& file, ImportSink& sink) : file_(file), sink_(sink) {}

    ImportStatus Read(std::string_view bytes) {
        XmlReader reader(bytes, true);
        XmlToken token;
        while (!sink_.Full() && reader.Next(token)) {
            if (token.kind == XmlToken::Kind::StartTag) {
                Start(token);
            } else if (token.kind == XmlToken::Kind::EndTag) {
                End(token);
            } else if (token.kind == XmlToken::Kind::Text) {
                Text(token.text);
            }
        }
        // Asked first because a stop at a full sink leaves the document half read, which says
        // nothing about its form or its root.
        if (sink_.Full()) {
            return std::nullopt;
        }
        // Articles read before the malformed place have already gone to the sink.
        if (!reader.Error().empty()) {
            return FileError(file_, reader.Error());
        }
        if (!sawRoot_) {
            return FileError(file_, "no <xdxf> element: not an XDXF file");
        }
        sink_.Describe(info_);
        return std::nullopt;
    }

private:
    void Start(const XmlToken& tag) {
        if (tag.name == "xdxf") {
            sawRoot_ = true;
            info_.morphology = MorphologyForLanguage(Utf8ToUtf16(tag.Attribute("lang_from")));
        } else if (tag.name == "from" && info_.morphology.empty()) {
            info_.morphology = MorphologyForLanguage(Utf8ToUtf16(tag.Attribute("xml:lang")));
        } else if (tag.name == "ar" && !tag.selfClosing) {
            // The article tag itself isn't passed to the converter. Headwords are cleared here, so
            // those of the previous article can't leak in.
            article_.emplace(MarkupDialect::Xdxf, true);
            headwords_.clear();
            return;
        }
        if (!article_) {
            if (!tag.selfClosing && IsHeaderField(tag.name)) {
                // Tags nested in a header field leave header_ as it is, so their text is gathered
                // into the same field.
                header_ = tag.name;
                headerText_.clear();
            }
            return;
        }
        if (tag.name == "k") {
            inKey_ = !tag.selfClosing;
        } else if (tag.name == "opt" && inKey_) {
            key_.StartOptional();
        }
        // Key and optional tags reach the converter as well, although the text of a key doesn't.
        article_->Start(tag);
    }

    void End(const XmlToken& tag) {
        if (!article_) {
            EndHeader(tag.name);
            return;
        }
        if (tag.name == "ar") {
            // Lines are taken before the reset destroys the converter; the reset then returns the
            // reader to header state.
            entry_.lines = article_->Take();
            AddUnderEach(sink_, entry_, headwords_);
            article_.reset();
            return;
        }
        if (tag.name == "k" && inKey_) {
            inKey_ = false;
            // An article may have several keys, and the variants of each are appended to the same
            // list.
            for (std::u16string& headword : key_.Take()) {
                headwords_.push_back(std::move(headword));
            }
        } else if (tag.name == "opt" && inKey_) {
            key_.EndOptional();
        }
        article_->End(tag);
    }

    void Text(std::string_view text) {
        if (!article_) {
            // A field's text can come in several pieces, so it is appended; text outside a known
            // field is discarded.
            headerText_ += header_.empty() ? std::string_view() : text;
        } else if (inKey_) {
            key_.Text(text);
        } else {
            article_->Text(text);
        }
    }

    void EndHeader(const std::string& name) {
        if (name != header_) {
            return;
        }
        const std::u16string text = OneLine(Utf8ToUtf16(headerText_));
        // A full name replaces a plain title, while a plain title only fills an empty one, so the
        // full name wins in either order. An empty full name changes nothing.
        if ((name == "full_name" || name == "full_title") && !text.empty()) {
            info_.title = text;
        } else if (name == "title" && info_.title.empty()) {
            info_.title = text;
        } else if (name == "description") {
            info_.description = text;
        } else if (name == "dict_src_url" || name == "website") {
            info_.source = text;
        }
        // Without this, text between header fields would go on being collected.
        header_.clear();
    }

    std::filesystem::path file_;
    ImportSink& sink_;
    SourceInfo info_;
    bool sawRoot_ = false;
    std::optional<MarkupToLines> article_;
    std::vector<std::u16string> headwords_;
    // Handed to the sink once for each headword of the article.
    ImportEntry entry_;
    KeyVariants key_;
    bool inKey_ = false;
    std::string header_;
    std::string headerText_;
};

}  // namespace

ImportStatus ReadXdxf(const std::filesystem::path& source, FileSystem& fileSystem,
                      ImportSink& sink) {
    auto loaded = SourceData::Load(source, fileSystem, sink.TextLimit());
    if (auto* error = std::get_if<ImportError>(&loaded)) {
        return *error;
    }
    // The reader works on a view of the loaded bytes, so loaded has to outlive the call.
    return XdxfReader(source, sink).Read(std::get<SourceData>(loaded).Bytes());
}

}  // namespace vokabix
