// Icons and cursors: loading from module resources and files, the system's
// own images, and DrawIcon.
#include <climits>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "gdi/device_context.h"
#include "gdi/icon_image.h"
#include "gdi/pixel_engine.h"
#include "internal/fault_injection.h"
#include "internal/module_images.h"

using namespace plat::gdi;

namespace {

// DrawIcon draws every image at this size, and the built-in pictures are made for it.
const int kSystemIconSize = 32;  // SM_CXICON x SM_CYICON

// Wraps a decoded image in an Icon and gives it to the handle table. The mask is widened to whole
// pixels once here, so that DrawIcon can AND it straight onto a row.
HICON AddIcon(IconImage image, bool shared) {
  auto icon = std::make_unique<Icon>();
  icon->image = std::move(image);
  icon->keep.reserve(icon->image.andMask.size());
  for (uint8_t bit : icon->image.andMask) icon->keep.push_back(bit ? 0xFFFFFFFFu : 0u);
  icon->stock = shared;  // shared icons are never destroyed and not counted
  return static_cast<HICON>(HandleTable::Get().Add(std::move(icon)));
}

// Our system images, drawn from a picture: '#' black, '.' white, 'r', 'b',
// 'y' red, blue and yellow; anything else is transparent.
IconImage FromPicture(const char *const *rows, bool isIcon, int hotX, int hotY) {
  IconImage img;
  img.isIcon = isIcon;
  img.width = img.height = kSystemIconSize;
  img.hotX = hotX;
  img.hotY = hotY;
  img.colorCount = 16;
  img.xorPixels.assign(32 * 32, 0);
  // Starts fully transparent: mask 1 with colour 0 leaves the background as it is. Drawn
  // characters then clear their mask bit, and short rows or missing ones stay transparent.
  img.andMask.assign(32 * 32, 1);
  // The array must end with a null pointer and have at most 32 rows, as only x is bounded here.
  for (int y = 0; rows[y]; ++y)
    for (int x = 0; rows[y][x] && x < 32; ++x) {
      uint32_t px;
      switch (rows[y][x]) {
        case '#': px = 0x000000; break;
        case '.': px = 0xFFFFFF; break;
        case 'r': px = 0xFF0000; break;
        case 'b': px = 0x0000FF; break;
        case 'y': px = 0xFFFF00; break;
        // Continues the loop over x, not the switch, so the pixel keeps its transparent start.
        default: continue;
      }
      img.xorPixels[size_t(y) * 32 + x] = px;
      img.andMask[size_t(y) * 32 + x] = 0;
    }
  return img;
}

// The tip is at the top left, which matches the hot spot (0, 0) given in SystemImage.
const char *const kArrow[] = {"#",           "##",           "#.#",        "#..#",      "#...#",
                              "#....#",      "#.....#",      "#......#",   "#.......#", "#........#",
                              "#.........#", "#......#####", "#...#..#",   "#..##..#",  "#.#  #..#",
                              "##   #..#",   "#     #..#",   "      #..#", "       ##", nullptr};

// The two empty rows and the leading spaces form the transparent margin round the window.
const char *const kWindow[] = {"",
                               "",
                               "  ############################",
                               "  #bbbbbbbbbbbbbbbbbbbbbbbbbb#",
                               "  #bbbbbbbbbbbbbbbbbbbbbbbbbb#",
                               "  ############################",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  #..........................#",
                               "  ############################",
                               nullptr};

// A disc of 26 pixels in one colour with a white mark, for the message icons.
IconImage Badge(uint32_t color) {
  // Only the size, hot spot and other fields of this picture are kept; the loop below overwrites
  // its pixels and mask in full.
  IconImage img = FromPicture(kWindow, true, 16, 16);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Coordinates are doubled because the centre lies between pixels 15 and 16. The radius of 13
      // pixels becomes 26: in row 15, x = 3 gives 25 * 25 + 1 = 626, inside 676, while x = 2 gives
      // 730, outside.
      const int dx = 2 * x + 1 - 32, dy = 2 * y + 1 - 32;
      const bool in = dx * dx + dy * dy <= 26 * 26;
      img.andMask[size_t(y) * 32 + x] = in ? 0 : 1;
      img.xorPixels[size_t(y) * 32 + x] = in ? color : 0;
    }
  // An exclamation mark two pixels wide: a bar from row 9 to 18, a gap at 19 and a dot from 20 to
  // 22. It lies within the disc, so its mask bits are already 0.
  for (int y = 9; y < 23; ++y)
    for (int x = 15; x < 17; ++x)
      if (y != 19) img.xorPixels[size_t(y) * 32 + x] = 0xFFFFFF;
  return img;
}

// Makes each system image on first use and returns the same handle afterwards. Unknown ids give
// null and are not stored.
HICON SystemImage(UINT_PTR id, bool cursor) {
  // The cursor flag is part of the key because the same id can name both an icon and a cursor. A
  // stored handle cannot go stale, since DestroyIcon leaves shared images in the table.
  static std::map<std::pair<UINT_PTR, bool>, HICON> loaded;
  auto key = std::make_pair(id, cursor);
  auto it = loaded.find(key);
  if (it != loaded.end()) return it->second;
  IconImage img;
  if (cursor) {
    if (id != 32512 && id != 32513 && id != 32514 && id != 32515 && id != 32649) return nullptr;
    img = FromPicture(kArrow, false, 0, 0);  // every system cursor is drawn as the arrow
  } else {
    // Several ids share one picture but still get separate handles, as the cache goes by id.
    switch (id) {
      case 32512:
      case 32517: img = FromPicture(kWindow, true, 16, 16); break;
      case 32513: img = Badge(0xFF0000); break;
      case 32514: img = Badge(0x0000FF); break;
      case 32515: img = Badge(0xFFFF00); break;
      case 32516: img = Badge(0x0000FF); break;
      default: return nullptr;
    }
  }
  HICON h = AddIcon(std::move(img), true);
  loaded.emplace(key, h);
  return h;
}

// Resources load once per module and name, as Windows shares them; they
// stay as long as their module is loaded.
using SharedImageKey = std::tuple<HINSTANCE, std::string, UINT_PTR, bool>;
std::map<SharedImageKey, HICON> &SharedImages() {
  // Never destroyed: libraries are freed by static destructors too.
  static auto *loaded = new std::map<SharedImageKey, HICON>;
  return *loaded;
}

// An icon or cursor is made of a colour bitmap and a mask: at the GDI
// object quota its creation fails as a bitmap's does.
HICON FromResource(HINSTANCE hInst, LPCSTR name, bool cursor) {
  std::map<SharedImageKey, HICON> &loaded = SharedImages();
  if (!name) return nullptr;
  const bool isId = IS_INTRESOURCE(name);
  auto key = std::make_tuple(hInst, isId ? std::string() : std::string(name),
                             isId ? reinterpret_cast<UINT_PTR>(name) : 0, cursor);
  auto it = loaded.find(key);
  if (it != loaded.end()) return it->second;
  HRSRC res = FindResourceA(hInst, name, cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON);
  if (!res) return nullptr;
  HGLOBAL data = LoadResource(hInst, res);
  const void *bytes = data ? LockResource(data) : nullptr;
  IconImage img;
  if (!bytes || !ParseIconFile(static_cast<const uint8_t *>(bytes), SizeofResource(hInst, res), img)) return nullptr;
  if (img.isIcon == cursor) return nullptr;
  if (plat::FaultNow(PLATFAULT_BITMAP)) return nullptr;
  HICON h = AddIcon(std::move(img), true);
  if (h) loaded.emplace(key, h);
  return h;
}

HICON FromFile(LPCSTR path, bool cursor) {
  FILE *f = std::fopen(path, "rb");
  if (!f) return nullptr;
  std::vector<uint8_t> bytes;
  uint8_t buf[4096];
  size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, f)) > 0 && bytes.size() < (1u << 24))
    bytes.insert(bytes.end(), buf, buf + got);
  std::fclose(f);
  IconImage img;
  if (!ParseIconFile(bytes.data(), bytes.size(), img) || img.isIcon == cursor) return nullptr;
  if (plat::FaultNow(PLATFAULT_BITMAP)) return nullptr;
  return AddIcon(std::move(img), false);
}

// Gives null for a stale handle and for a live handle of another kind, such as a pen.
Icon *FindIcon(HICON h) { return HandleTable::Get().Find<Icon>(h, Kind::Icon); }

}  // namespace

namespace plat {

// Windows: a shared icon is valid as long as the module it was loaded from
// stays in memory.
void ForgetModuleImages(HINSTANCE hModule) {
  std::map<SharedImageKey, HICON> &loaded = SharedImages();
  for (auto it = loaded.begin(); it != loaded.end();) {
    if (std::get<0>(it->first) != hModule) {
      ++it;
      continue;
    }
    HandleTable::Get().Remove(it->second);
    it = loaded.erase(it);
  }
}

}  // namespace plat

WINUSERAPI HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
  // Without a module the name has to be the number of a system image; text names find nothing.
  if (!hInstance)
    return IS_INTRESOURCE(lpIconName) ? SystemImage(reinterpret_cast<UINT_PTR>(lpIconName), false) : nullptr;
  return FromResource(hInstance, lpIconName, false);
}

WINUSERAPI HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName) {
  if (!hInstance)
    return IS_INTRESOURCE(lpCursorName) ? SystemImage(reinterpret_cast<UINT_PTR>(lpCursorName), true) : nullptr;
  return FromResource(hInstance, lpCursorName, true);
}

// Files load as new images of their own (LR_SHARED is not honoured for
// them); resources load shared, as LoadIconA and LoadCursorA do. The images
// keep their size: cx and cy are not used.
WINUSERAPI HANDLE WINAPI LoadImageA(HINSTANCE hInst, LPCSTR name, UINT type, int, int, UINT fuLoad) {
  if (type != IMAGE_ICON && type != IMAGE_CURSOR) return nullptr;
  const bool cursor = type == IMAGE_CURSOR;
  // A path must be a real string: an integer name would otherwise be used as a pointer in fopen.
  if (fuLoad & LR_LOADFROMFILE) return name && !IS_INTRESOURCE(name) ? FromFile(name, cursor) : nullptr;
  return cursor ? LoadCursorA(hInst, name) : LoadIconA(hInst, name);
}

// Shared icons and cursors stay: destroying one succeeds and does nothing.
WINUSERAPI BOOL WINAPI DestroyIcon(HICON hIcon) {
  Icon *icon = FindIcon(hIcon);
  if (!icon) return FALSE;
  // Only images loaded from files get here; the handle is stale afterwards.
  if (!icon->stock) HandleTable::Get().Remove(hIcon);
  return TRUE;
}

// Icons and cursors share one object kind, so either function destroys either.
WINUSERAPI BOOL WINAPI DestroyCursor(HCURSOR hCursor) { return DestroyIcon(hCursor); }

WINUSERAPI BOOL WINAPI DrawIcon(HDC hDC, int X, int Y, HICON hIcon) {
  DC *dc = FindDC(hDC);
  Icon *icon = FindIcon(hIcon);
  if (!dc || !icon) return FALSE;
  const IconImage &img = icon->image;
  // Keeps X + 32 and Y + 32 below from overflowing. It counts as success, as drawing wholly
  // outside the device does.
  if (X < INT_MIN / 4 || X > INT_MAX / 4 || Y < INT_MIN / 4 || Y > INT_MAX / 4) return TRUE;  // far off any device
  // The loops rely on this clip: within it, x - X and y - Y run from 0 to 31, so image indices
  // stay in range, and it is cut to the device as well.
  const RECT clip = Intersect(RECT{X, Y, X + kSystemIconSize, Y + kSystemIconSize}, DeviceClip(*dc));
  if (IsEmpty(clip) || img.width <= 0 || img.height <= 0) return TRUE;
  if (img.width == kSystemIconSize && img.height == kSystemIconSize) {
    // The common case, pixel for pixel: AND with the mask, then XOR with the image.
    const int n = clip.right - clip.left;
    for (int y = clip.top; y < clip.bottom; ++y) {
      uint32_t *row = dc->surface->Row(y) + clip.left;
      // Index of the first visible image pixel: with X = -5 and a clip that starts at 0, each row
      // begins 5 pixels into the image.
      const size_t s = size_t(y - Y) * kSystemIconSize + size_t(clip.left - X);
      const uint32_t *keep = icon->keep.data() + s;
      const uint32_t *image = img.xorPixels.data() + s;
      engine::MaskAndXor(row, keep, image, static_cast<size_t>(n));
    }
    return TRUE;
  }
  // Images of another size are stretched to the system size, nearest pixel.
  for (int y = clip.top; y < clip.bottom; ++y) {
    uint32_t *row = dc->surface->Row(y);
    // Scales by integer division: row 10 of the drawn icon reads row 15 of an image 48 high, or
    // row 5 of one 16 high.
    const size_t sy = size_t(y - Y) * img.height / kSystemIconSize;
    for (int x = clip.left; x < clip.right; ++x) {
      const size_t s = sy * img.width + size_t(x - X) * img.width / kSystemIconSize;
      // Where the mask is 1 the background stays and is XORed with the image, so a white image
      // pixel inverts it. The top byte is cleared, as surface pixels are 0x00RRGGBB.
      row[x] = ((img.andMask[s] ? row[x] : 0) ^ img.xorPixels[s]) & 0xFFFFFF;
    }
  }
  return TRUE;
}

// Returns copies: the two bitmaps are new on each call, belong to the caller and have to be
// deleted with DeleteObject, or the GDI count grows.
WINUSERAPI BOOL WINAPI GetIconInfo(HICON hIcon, PICONINFO piconinfo) {
  Icon *icon = FindIcon(hIcon);
  if (!icon || !piconinfo) return FALSE;
  const IconImage &img = icon->image;
  HBITMAP mask = CreateBitmap(img.width, img.height, 1, 1, nullptr);
  HBITMAP color = CreateBitmap(img.width, img.height, 1, 32, nullptr);
  Bitmap *m = HandleTable::Get().Find<Bitmap>(mask, Kind::Bitmap);
  Bitmap *c = HandleTable::Get().Find<Bitmap>(color, Kind::Bitmap);
  // One bitmap may exist without the other when the table or the memory runs out. Both are passed
  // to DeleteObject, which finds no object for a null handle and just returns FALSE.
  if (!m || !c) {
    DeleteObject(mask);
    DeleteObject(color);
    return FALSE;
  }
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const size_t s = size_t(y) * img.width + x;
      // White stands for a mask bit of 1, the pixels where the background shows through, as
      // CreateBitmap also stores a 1 bit as white.
      m->surface->Row(y)[x] = img.andMask[s] ? 0xFFFFFF : 0;
      c->surface->Row(y)[x] = img.xorPixels[s];
    }
  piconinfo->fIcon = img.isIcon;
  piconinfo->xHotspot = static_cast<DWORD>(img.hotX);
  piconinfo->yHotspot = static_cast<DWORD>(img.hotY);
  piconinfo->hbmMask = mask;
  piconinfo->hbmColor = color;
  return TRUE;
}
