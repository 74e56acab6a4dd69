// The desktop renderer, headless: what is drawn is what is captured.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>

#include "engine/headless/LogCapture.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlRuntime.h"
#include "support/SdlTestSupport.h"

namespace {

using engine::PixelRect;
using engine::SdlRenderBackend;
using engine::Vertex;
using sdltest::Rgba;

// One headless SDL runtime serves the whole suite, while each test gets its own 64 x 48 renderer
// and temporary folder. The renderer is a plain member, so it is gone when its test ends, and
// TearDownTestSuite drops the runtime only after the last of them.
class SdlRenderBackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { runtime_ = engine::SdlRuntime::start(true); }
    static void TearDownTestSuite() { runtime_.reset(); }

    // Each ASSERT stops the setup at once, and GoogleTest then skips the test body, so the tests
    // may use renderer_ without checking it.
    void SetUp() override {
        ASSERT_TRUE(runtime_);
        engine::SdlVideoOptions options;
        options.headless = true;
        options.width = 64;
        options.height = 48;
        options.systemFontPath = sdltest::systemFont();
        renderer_ = SdlRenderBackend::create(options);
        ASSERT_TRUE(renderer_);
    }

    // An axis-aligned quad from (x0, y0) to (x1, y1) with one colour.
    void quad(engine::TextureId texture, float x0, float y0, float x1, float y1, Rgba c = {255, 255, 255, 255}) {
        // Corners go clockwise from the top left, and the texture coordinates run from 0 to 1 both
        // ways, so the whole picture is stretched over the quad whatever its size. With kNoTexture
        // the colour alone shows, and with a picture the colour multiplies it.
        const Vertex v[4] = {{x0, y0, 0, 0, c.r, c.g, c.b, c.a},
                             {x1, y0, 1, 0, c.r, c.g, c.b, c.a},
                             {x1, y1, 1, 1, c.r, c.g, c.b, c.a},
                             {x0, y1, 0, 1, c.r, c.g, c.b, c.a}};
        // Two triangles share the diagonal from corner 0 to corner 2.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        renderer_->drawTriangles(texture, v, 4, indices, 6);
    }

    // Reads the screen back through a real PNG file, so the capture's encoding is tested along
    // with the drawing. The tests call it after endFrame. The check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    sdltest::Image frame() {
        const std::string path = dir_.file("frame.png");
        EXPECT_TRUE(renderer_->captureScreen(path));
        return sdltest::readPng(path);
    }

    // Compares red, green and blue only. Alpha is left out, and the tolerance leaves room for
    // rounding in blending and sampling.
    static void expectColour(const sdltest::Image& image, int x, int y, Rgba want, int tolerance = 2) {
        const Rgba got = image.at(x, y);
        EXPECT_NEAR(got.r, want.r, tolerance) << "red at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, tolerance) << "green at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, tolerance) << "blue at " << x << "," << y;
    }

    // Static because SetUpTestSuite runs before any fixture object exists, and inline so that it
    // can be defined inside the class.
    static inline std::unique_ptr<engine::SdlRuntime> runtime_;
    std::unique_ptr<SdlRenderBackend> renderer_;
    engine::TemporaryFolder dir_{"hb_sdl"};
};

// The boundary is a fixed column, not half the width: an 8 pixel wide picture is split evenly,
// while one 6 wide has four green columns and two blue ones.
Rgba greenLeftBlueRight(int x, int) { return x < 4 ? Rgba{0, 255, 0, 255} : Rgba{0, 0, 255, 255}; }

TEST_F(SdlRenderBackendTest, FrameShowsColouredTexturedTintedAndRotatedTriangles) {
    const std::string image = dir_.file("halves.png");
    ASSERT_TRUE(sdltest::writePng(image, 8, 8, greenLeftBlueRight));
    const auto texture = renderer_->loadTexture(image);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture.width, 8);
    EXPECT_EQ(texture.height, 8);

    renderer_->beginFrame();
    quad(engine::kNoTexture, 4, 4, 20, 20, {255, 0, 0, 255});
    // Eight picture columns cover 16 screen pixels, so column 4, the first blue one, starts at 24
    // + 4 * 2 = 32. The probes at x 27 and 37 stay well clear of that edge.
    quad(texture.id, 24, 4, 40, 20);                            // green left half, blue right half
    // Blending gives 255 * 128 / 255 + 0 * 127 / 255 = 128 in each channel, the grey probed at
    // (52, 12).
    quad(engine::kNoTexture, 44, 4, 60, 20, {255, 255, 255, 128});  // half-transparent white on black
    // The untinted picture goes down first so that black at the probes proves something: if the
    // tinted quad after it were not drawn, green and blue would still show instead of the cleared
    // background.
    quad(texture.id, 4, 26, 20, 42, {255, 255, 255, 255});
    // The tint multiplies channel by channel: green (0, 255, 0) and blue (0, 0, 255) times (255,
    // 0, 0) both give black. Alpha stays 255, so the black covers the picture below.
    quad(texture.id, 4, 26, 20, 42, {255, 0, 0, 255});              // tint removes green: black left
    // A square turned by 45 degrees around (42, 34): its corners lie on the axes.
    const Vertex diamond[4] = {{42, 26, 0, 0, 255, 255, 0, 255}, {50, 34, 1, 0, 255, 255, 0, 255},
                               {42, 42, 1, 1, 255, 255, 0, 255}, {34, 34, 0, 1, 255, 255, 0, 255}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer_->drawTriangles(engine::kNoTexture, diamond, 4, indices, 6);
    renderer_->endFrame();

    const auto shot = frame();
    ASSERT_EQ(shot.width, 64);
    ASSERT_EQ(shot.height, 48);
    // One pixel to check, with a text that names the case when it fails.
    struct Probe {
        int x, y;
        Rgba want;
        const char* what;
    };
    // The turned square holds the points whose distances from (42, 34), across plus down, add up
    // to at most 8. Both (35, 27) and (49, 41) give 7 + 7 = 14, so they are outside it but inside
    // its box from (34, 26) to (50, 42). The centre lies on the diagonal its two triangles share,
    // where a gap between them would show.
    const Probe probes[] = {
        {1, 1, {0, 0, 0, 255}, "cleared to black"},
        {12, 12, {255, 0, 0, 255}, "plain red quad"},
        {27, 12, {0, 255, 0, 255}, "texture's left half"},
        {37, 12, {0, 0, 255, 255}, "texture's right half"},
        {52, 12, {128, 128, 128, 255}, "half alpha blends"},
        {7, 34, {0, 0, 0, 255}, "red tint of green"},
        {17, 34, {0, 0, 0, 255}, "red tint of blue"},
        {42, 34, {255, 255, 0, 255}, "rotated quad's centre"},
        {35, 27, {0, 0, 0, 255}, "outside the rotated quad, inside its box"},
        {49, 41, {0, 0, 0, 255}, "outside the rotated quad, other corner"},
    };
    for (const auto& probe : probes) {
        // Adds the probe's text to any failure inside expectColour, whose own messages give only
        // the channel and the position.
        SCOPED_TRACE(probe.what);
        expectColour(shot, probe.x, probe.y, probe.want, 3);
    }
}

TEST_F(SdlRenderBackendTest, ClipRestrictsDrawingUntilCleared) {
    renderer_->beginFrame();
    // Position 10, 10 and size 10 x 10 cover pixels 10 to 19 each way. The probes at x 9 and x 20
    // are the first pixels outside on either side.
    const PixelRect clip{10, 10, 10, 10};
    renderer_->setClip(&clip);
    quad(engine::kNoTexture, 0, 0, 64, 48, {0, 0, 255, 255});
    // A clip of no size is not the same as no clip: it must hide the red quad completely, whereas
    // a null pointer lifts the restriction.
    const PixelRect empty{30, 30, 0, 0};
    renderer_->setClip(&empty);
    quad(engine::kNoTexture, 0, 0, 64, 48, {255, 0, 0, 255});
    // The green quad lies outside both earlier rectangles, so it can only appear if null really
    // removes the clip.
    renderer_->setClip(nullptr);
    quad(engine::kNoTexture, 40, 0, 64, 8, {0, 255, 0, 255});
    renderer_->endFrame();

    const auto shot = frame();
    expectColour(shot, 15, 15, {0, 0, 255, 255});
    expectColour(shot, 9, 15, {0, 0, 0, 255});
    expectColour(shot, 20, 15, {0, 0, 0, 255});
    expectColour(shot, 30, 30, {0, 0, 0, 255});  // an empty clip hides everything
    expectColour(shot, 50, 4, {0, 255, 0, 255});
}

TEST_F(SdlRenderBackendTest, NextFrameStartsFromBlackWithoutClip) {
    renderer_->beginFrame();
    // This frame ends with the small clip still set. If beginFrame let it carry over, the next
    // frame's full-size quad would reach only the top left 4 x 4 pixels and the probe at (40, 40)
    // would stay black.
    const PixelRect clip{0, 0, 4, 4};
    renderer_->setClip(&clip);
    renderer_->endFrame();
    renderer_->beginFrame();
    quad(engine::kNoTexture, 0, 0, 64, 48, {0, 255, 0, 255});
    renderer_->endFrame();
    expectColour(frame(), 40, 40, {0, 255, 0, 255});
}

TEST_F(SdlRenderBackendTest, ImagesAreLoadedOnceAndReleasedOnRequest) {
    const std::string image = dir_.file("halves.png");
    ASSERT_TRUE(sdltest::writePng(image, 8, 8, greenLeftBlueRight));
    const auto first = renderer_->loadTexture(image);
    // The second load of the same path is answered with the texture already made: same id, and
    // still one texture in the count.
    const auto again = renderer_->loadTexture(image);
    EXPECT_EQ(first.id, again.id);
    EXPECT_EQ(renderer_->textureCount(), 1u);

    // One release is enough although the picture was loaded twice, so loads of a picture are not
    // counted as separate users. Rendered text differs: there the texture stays for its next use.
    renderer_->releaseTexture(first.id);
    EXPECT_EQ(renderer_->textureCount(), 0u);
    const auto reloaded = renderer_->loadTexture(image);
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded.id, first.id) << "a released id must not come back from the cache";
    // The same path now has a texture under a new id. Releasing the old id must not remove it, so
    // the count stays at 1.
    renderer_->releaseTexture(first.id);  // stale id: harmless
    EXPECT_EQ(renderer_->textureCount(), 1u);
}

TEST_F(SdlRenderBackendTest, BadImagesAndTexturesAreLoggedNotFatal) {
    // Set up before the loads so that their messages are caught.
    engine::headless::LogCapture log;
    const std::string garbage = dir_.file("garbage.png");
    {
        // The file exists and can be opened but holds no picture, so this load fails in decoding,
        // while the one for missing.png fails in reading.
        std::FILE* f = std::fopen(garbage.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fputs("not a picture", f);
        std::fclose(f);
    }
    EXPECT_FALSE(renderer_->loadTexture(dir_.file("missing.png")));
    EXPECT_FALSE(renderer_->loadTexture(garbage));
    EXPECT_TRUE(log.contains("missing.png"));
    EXPECT_TRUE(log.contains("garbage.png"));

    renderer_->beginFrame();
    // No texture has the id 999. The quad must be left out, not drawn in its plain vertex colour:
    // that is white, so the black probe at (5, 5) tells the two apart.
    quad(999, 0, 0, 10, 10);
    renderer_->endFrame();
    EXPECT_TRUE(log.contains("unknown texture 999"));
    expectColour(frame(), 5, 5, {0, 0, 0, 255});
}

TEST_F(SdlRenderBackendTest, PictureClaimingAHugeSizeIsRefusedBeforeDecoding) {
    const std::string image = dir_.file("huge.png");
    ASSERT_TRUE(sdltest::writePng(image, 8, 8, greenLeftBlueRight));
    {
        // The header now claims 30000 x 30000 (bytes 16 to 23 are the IHDR's width and height).
        std::FILE* f = std::fopen(image.c_str(), "r+b");
        ASSERT_TRUE(f);
        // PNG stores numbers with the highest byte first: 0x75 * 256 + 0x30 = 117 * 256 + 48 =
        // 30000, once for the width and once for the height. Decoded at four bytes a pixel that
        // would take 3.6 GB.
        const unsigned char claim[8] = {0, 0, 0x75, 0x30, 0, 0, 0x75, 0x30};
        // Only these eight bytes are overwritten. The rest still describes an 8 x 8 picture and
        // the header's checksum no longer matches, so the message about the claimed size shows
        // that the size was the reason for the refusal.
        std::fseek(f, 16, SEEK_SET);
        std::fwrite(claim, 1, sizeof claim, f);
        std::fclose(f);
    }
    engine::headless::LogCapture log;
    EXPECT_FALSE(renderer_->loadTexture(image));
    EXPECT_TRUE(log.hasError("claims 30000x30000")) << log.all();
}

TEST_F(SdlRenderBackendTest, CaptureToAnUnwritablePlaceFails) {
    engine::headless::LogCapture log;
    // A finished frame comes first, so that the capture has something to save and only the missing
    // folder can make it fail.
    renderer_->beginFrame();
    renderer_->endFrame();
    EXPECT_FALSE(renderer_->captureScreen(dir_.file("no/such/folder/shot.png")));
    EXPECT_TRUE(log.contains("shot.png"));
}

TEST_F(SdlRenderBackendTest, TextIsMeasuredAndDrawnWithTheRealFont) {
    const engine::TextRun shortRun{sdltest::systemFont(), 24, "ab"};
    const engine::TextRun longRun{sdltest::systemFont(), 24, "abcd"};
    const engine::TextRun chinese{sdltest::systemFont(), 24, "小猫毛球"};
    const auto shortExtent = renderer_->measureText(shortRun);
    const auto longExtent = renderer_->measureText(longRun);
    const auto chineseExtent = renderer_->measureText(chinese);
    EXPECT_GT(shortExtent.width, 0);
    // The factor is 1.5 and not 2 because letters differ in width, so "cd" need not be as wide as
    // "ab".
    EXPECT_GT(longExtent.width, shortExtent.width * 1.5f);
    EXPECT_GE(shortExtent.lineHeight, 24.0f);
    // Four full-width characters are about four em wide.
    EXPECT_NEAR(chineseExtent.width, 96.0f, 12.0f);
    const engine::TextRun bigger{sdltest::systemFont(), 48, "ab"};
    // Twice the font size should give about twice the width. The 3 pixels allow for rounding at
    // each size.
    EXPECT_NEAR(renderer_->measureText(bigger).width, 2 * shortExtent.width, 3.0f);

    const auto texture = renderer_->renderText(chinese);
    ASSERT_TRUE(texture);
    EXPECT_NEAR(texture.width, chineseExtent.width, 2.0f);

    // White glyphs, tinted by the vertex colour: some red pixels, nothing green.
    renderer_->beginFrame();
    // Drawn at half size because the text is about 96 pixels wide and the frame only 64: about 48
    // pixels fit.
    quad(texture.id, 0, 0, float(texture.width) / 2, float(texture.height) / 2, {255, 0, 0, 255});
    renderer_->endFrame();
    const auto shot = frame();
    int red = 0, green = 0;
    for (const auto& p : shot.pixels) {
        // Comparing gives 0 or 1, so these lines count pixels. Red must be strong to count as a
        // glyph, while even a weak green counts as a failure of the tint.
        red += p.r > 128;
        green += p.g > 16;
    }
    EXPECT_GT(red, 20) << "the characters are drawn";
    EXPECT_EQ(green, 0);
}

TEST_F(SdlRenderBackendTest, TextFallsBackToTheSystemFont) {
    engine::headless::LogCapture log;
    // The path names a file that does not exist, while systemRun asks for the system font with an
    // empty path. Equal widths for both show that the missing font was replaced by the system
    // font.
    const engine::TextRun missingFont{dir_.file("none.ttf"), 24, "猫"};
    const engine::TextRun systemRun{"", 24, "猫"};
    EXPECT_TRUE(renderer_->renderText(missingFont));
    EXPECT_TRUE(log.contains("none.ttf"));
    EXPECT_EQ(renderer_->measureText(missingFont).width, renderer_->measureText(systemRun).width);
    EXPECT_FALSE(renderer_->renderText({"", 24, ""})) << "empty text has no texture";
}

// Pictures asked for ahead come out the same as pictures read on demand, whether they were
// turned into textures by the frames' uploads, taken while waiting, or never readable.
TEST_F(SdlRenderBackendTest, PicturesReadAheadAreTheSameTexturesAsPicturesReadOnDemand) {
    const std::string early = dir_.file("early.png"), late = dir_.file("late.png"), broken = dir_.file("broken.png");
    ASSERT_TRUE(sdltest::writePng(early, 8, 8, greenLeftBlueRight));
    ASSERT_TRUE(sdltest::writePng(late, 6, 4, greenLeftBlueRight));
    {
        std::FILE* f = std::fopen(broken.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fputs("not a picture", f);
        std::fclose(f);
    }
    engine::headless::LogCapture log;
    // The list holds a repeated path and puts an unreadable file before a good one. The repeat
    // must not make a second texture, and the bad file must not hold up those after it.
    renderer_->prefetchTextures({early, broken, late, early});
    // Asked for at once, perhaps before the worker has reached it. The result must be complete
    // either way.
    const auto lateTexture = renderer_->loadTexture(late);  // waited for, or read here
    ASSERT_TRUE(lateTexture);
    EXPECT_EQ(lateTexture.width, 6);
    EXPECT_EQ(lateTexture.height, 4);
    // Uploads until nothing read ahead is left; the worker may still be reading, so a few frames.
    for (int frame = 0; frame < 200 && renderer_->textureCount() < 2; ++frame) {
        renderer_->uploadPrefetched();
        SDL_Delay(1);
    }
    EXPECT_EQ(renderer_->textureCount(), 2u) << "the early picture became a texture ahead of its use";
    const auto earlyTexture = renderer_->loadTexture(early);
    EXPECT_EQ(renderer_->textureCount(), 2u) << "a picture read ahead is not read again";
    EXPECT_EQ(earlyTexture.width, 8);
    EXPECT_FALSE(log.contains("broken.png")) << "a bad picture is reported only when it is wanted";
    EXPECT_FALSE(renderer_->loadTexture(broken));
    EXPECT_TRUE(log.contains("broken.png"));

    renderer_->beginFrame();
    quad(earlyTexture.id, 0, 0, 16, 16);
    renderer_->endFrame();
    const auto shot = frame();
    // The picture is drawn at twice its size, so green changes to blue at x = 4 * 2 = 8, and the
    // probes at 3 and 12 lie on either side.
    expectColour(shot, 3, 8, {0, 255, 0, 255});
    expectColour(shot, 12, 8, {0, 0, 255, 255});
}

// Measures are what the whole line takes, from cached glyph advances; texts render the same run
// into one shared texture, kept a while after its last user lets it go.
TEST_F(SdlRenderBackendTest, TextTexturesAreSharedAndMeasuresMatchTheRenderedWidth) {
    // Digits, Latin letters, Chinese and Japanese, alone and mixed, so that narrow and full-width
    // glyphs both enter the sum of advances.
    const char* texts[] = {"12,345,678,901", "每30秒自动", "猫咪的房间场景，各位铲屎官是否观看。",
                           "Permission is hereby granted, free of charge", "ねこをタップ"};
    for (const char* text : texts) {
        const engine::TextRun run{sdltest::systemFont(), 28, text};
        const auto texture = renderer_->renderText(run);
        ASSERT_TRUE(texture) << text;
        EXPECT_NEAR(renderer_->measureText(run).width, float(texture.width), 1.0f) << text;
        renderer_->releaseTexture(texture.id);
    }

    const engine::TextRun digit{sdltest::systemFont(), 28, "7"};
    // Counted after the loop because the released texts may still be held for reuse. Only the
    // growth from here on belongs to the digit.
    const std::size_t before = renderer_->textureCount();
    const auto first = renderer_->renderText(digit);
    const auto second = renderer_->renderText(digit);
    EXPECT_EQ(first.id, second.id);
    EXPECT_EQ(renderer_->textureCount(), before + 1);
    renderer_->releaseTexture(first.id);
    // Each renderText call counts as one use, so two renders need two releases before the texture
    // is unused.
    renderer_->releaseTexture(second.id);
    EXPECT_EQ(renderer_->renderText(digit).id, first.id) << "an unused text texture is kept for its next use";
    EXPECT_EQ(renderer_->textureCount(), before + 1);
}

}  // namespace
