/*
 * Brings up just enough of the engine to show one notice on an empty scene, and ends the director
 * when that notice is confirmed. The view comes first because the design size is worked out from
 * its frame, and the search paths are set before the notice and its texts are made.
 */
#include "programs/desktop/AlreadyOpenApp.h"

#include "app/AppDelegate.h"
#include "app/config/Common.h"
#include "engine/director/DesignResolution.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "util/NoticeLayer.h"

namespace app {

bool AlreadyOpenApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    if (!director) return false;
    if (!director->hasView()) director->createView(kViewName);
    const engine::Size design = engine::designSizeForFrame(director->getFrameSize());
    director->setDesignResolutionSize(design.width, design.height);
    director->getFileUtils().setSearchPaths({contentFolder_});
    director->setAnimationInterval(1.0 / 60.0);

    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    util::NoticeLayer* notice = util::NoticeLayer::create(
        Common::getStringsText("alreadyOpenNoticeTitle"), Common::getStringsText("alreadyOpenNoticeMessage"),
        Common::getStringsText("noticeOkText"), [] { engine::Director::getInstance()->end(); });
    // Without the notice there would be nothing to close, so the launch reports failure.
    if (!notice) return false;
    scene->addChild(notice);
    return true;
}

}  // namespace app
