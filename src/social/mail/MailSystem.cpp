#include "social/mail/MailSystem.h"

#include "content/AssetBundlesLoader.h"
#include "content/TextFiles.h"
#include "core/Basics.h"
#include "engine/data/Xml.h"
#include "social/mail/Mail.h"

using namespace engine;

namespace {

constexpr char MailsAsset[] = "mails";

/// The "mail" elements in document order, not looking inside the ones found.
void CollectMails(const XmlElement& element, std::vector<const XmlElement*>& mails)
{
    if (element.name == "mail") {
        mails.push_back(&element);
        return;
    }
    for (const XmlElement& child : element.children)
        CollectMails(child, mails);
}

} // namespace

MailSystem::MailSystem()
{
    Init();
}

void MailSystem::Init()
{
    ReadXml();
}

std::shared_ptr<Mail> MailSystem::GetMailById(const std::string& id) const
{
    const auto found = _mails.find(id);
    return found == _mails.end() ? nullptr : found->second;
}

bool MailSystem::ReadXml()
{
    const Asset<TextAsset> asset = AssetBundlesLoader::GetSettingsXMLAsset("", MailsAsset);
    if (!asset) {
        Log("Problem loading XML");
        return false;
    }
    const XmlElement root = XmlElement::Parse(asset->text, TextFileName(*asset, "xml", MailsAsset));
    std::vector<const XmlElement*> mails;
    CollectMails(root, mails);
    for (const XmlElement* element : mails) {
        const std::string* name = element->FindAttribute("name");
        const std::string id = name ? *name : std::string();
        std::shared_ptr<Mail>& mail = _mails[id];
        if (!mail)
            mail = std::make_shared<Mail>(id);
        // A mail named again is read into the same record; how its rewards read is the mail's own concern.
        mail->ReadXml(*element);
    }
    return true;
}
