// The game's PolygonMesh on Recast and Detour as npm has them: a WebAssembly module with a memory of its own.
// A point is [x, z]. Results are written into views of the game's memory.

const CORNERS_PER_POLYGON = 6;
/** Where dtRaycastHit keeps the address of its list of polygons, in words. The bindings cannot set it. */
const HIT_PATH_WORD = 5;

const lifted = (point, height = 0) => [point[0], height, point[1]];

function sized(array, size) {
  array.resize(size);
  return array;
}

function filled(array, values) {
  array.copy(values, values.length);
  return array;
}

/** One run of Recast, from triangles to a Detour tile. It follows navigation/detour/recast_mesh.cpp. */
class Baking {
  constructor(library, recipe) {
    this.library = library;
    this.recipe = recipe;
    this.temporaries = [];
    this.recast = this.temporary(new library.Recast());
    this.context = this.temporary(new library.rcContext());
    this.field = this.recast.allocHeightfield();
    this.cells = this.recast.allocCompactHeightfield();
    this.contours = this.recast.allocContourSet();
    this.polygons = this.recast.allocPolyMesh();
  }

  temporary(object) {
    this.temporaries.push(object);
    return object;
  }

  free() {
    this.recast.freeHeightfield(this.field);
    this.recast.freeCompactHeightfield(this.cells);
    this.recast.freeContourSet(this.contours);
    this.recast.freePolyMesh(this.polygons);
    for (const object of this.temporaries) this.library.destroy(object);
  }

  rasterize(triangles, height, area) {
    const { library } = this;
    const indices = Array.from({ length: triangles.length / 2 }, (_, i) => i);
    const count = Math.floor(indices.length / 3);
    if (count === 0) return true;
    const points = indices.flatMap((i) => lifted(triangles.subarray(i * 2), height));
    const array = (Type, values) => this.temporary(filled(new Type(), values));
    return this.recast.rasterizeTriangles(
      this.context, array(library.FloatArray, points), indices.length, array(library.IntArray, indices),
      array(library.UnsignedCharArray, Array(count).fill(area)), count, this.field, 1);
  }

  findWalkableCells(ground, obstacles) {
    const { recast, context, field, cells, recipe } = this;
    const low = lifted(recipe.low, -recipe.cellHeight);
    const high = lifted(recipe.high, recipe.cellHeight * recipe.headroom);
    const drawn =
      recast.createHeightfield(context, field, ...recipe.cells, low, high, recipe.cellSize, recipe.cellHeight) &&
      this.rasterize(ground, 0, recast.WALKABLE_AREA) &&
      this.rasterize(obstacles, recipe.cellHeight * recipe.ceiling, recast.NULL_AREA);
    if (!drawn) return false;
    recast.filterWalkableLowHeightSpans(context, recipe.headroom, field);
    return recast.buildCompactHeightfield(context, recipe.headroom, recipe.climb, field, cells) &&
      cells.spanCount > 0 && recast.erodeWalkableArea(context, recipe.clearance, cells);
  }

  buildPolygons() {
    const { library, recast, context, cells, contours, polygons, recipe } = this;
    const splitEdges = library.RC_CONTOUR_TESS_WALL_EDGES | library.RC_CONTOUR_TESS_AREA_EDGES;
    return recast.buildDistanceField(context, cells) &&
      recast.buildRegions(context, cells, 0, recipe.smallestIsland, recipe.smallestRegion) &&
      recast.buildContours(context, cells, recipe.edgeError, recipe.longestEdge, contours, splitEdges) &&
      recast.buildPolyMesh(context, contours, CORNERS_PER_POLYGON, polygons) && polygons.npolys > 0;
  }

  makeTile() {
    const { library, polygons, recipe } = this;
    for (let i = 0; i < polygons.npolys; ++i) polygons.set_flags(i, 1); // searches skip one without flags
    const builder = this.temporary(new library.DetourNavMeshBuilder());
    const params = this.temporary(new library.dtNavMeshCreateParams());
    builder.setPolyMeshCreateParams(params, polygons);
    params.walkableClimb = recipe.cellHeight * recipe.headroom;
    params.cs = recipe.cellSize;
    params.ch = recipe.cellHeight;
    const result = this.temporary(builder.createNavMeshData(params));
    return result.success ? result.navMeshData : null;
  }
}

export class PolygonMesh {
  #library;
  #mesh = null;
  #query = null;
  #filter;
  // Room for Detour's answers, made once.
  #point;
  #polygon;
  #flag;
  #count;
  #hit;
  #route;
  #corners;

  constructor(library) {
    this.#library = library;
    this.#filter = new library.dtQueryFilter();
    this.#point = new library.Vec3();
    this.#polygon = new library.UnsignedIntRef();
    this.#flag = new library.BoolRef();
    this.#count = new library.IntRef();
    this.#hit = new library.dtRaycastHit();
    this.#route = new library.UnsignedIntArray();
  }

  build(ground, obstacles, recipe) {
    const library = this.#library;
    this.#query?.destroy();
    this.#mesh?.destroy();
    this.#mesh = new library.NavMesh();
    this.#query = new library.NavMeshQuery();
    this.#corners ??= {
      points: sized(new library.FloatArray(), recipe.mostCorners * 3),
      flags: sized(new library.UnsignedCharArray(), recipe.mostCorners),
      polygons: sized(new library.UnsignedIntArray(), recipe.mostCorners),
    };

    const baking = new Baking(library, recipe);
    const tile = baking.findWalkableCells(ground, obstacles) && baking.buildPolygons() && baking.makeTile();
    const built = Boolean(tile) && this.#mesh.initSolo(tile);
    if (built) this.#query.init(this.#mesh, recipe.searchNodes);
    baking.free();
    return built;
  }

  nearestPlace(point, range, nearest) {
    this.#polygon.value = 0;
    const extent = [range, 1, range];
    this.#query.findNearestPoly(lifted(point), extent, this.#filter, this.#polygon, this.#point, this.#flag);
    this.#copyPoint(nearest);
    return this.#polygon.value;
  }

  nearestOn(polygon, point, nearest) {
    this.#query.closestPointOnPoly(polygon, lifted(point), this.#point, this.#flag);
    this.#copyPoint(nearest);
  }

  findRoute(start, from, end, to, route) {
    this.#query.findPath(start, end, lifted(from), lifted(to), this.#filter, this.#route, route.length);
    return this.#copyRoute(route, this.#route.size);
  }

  findCorners(from, to, route, corners) {
    const { points, flags, polygons } = this.#corners;
    this.#routeView(sized(this.#route, route.length).size).set(route);
    this.#query.findStraightPath(
      lifted(from), lifted(to), this.#route, points, flags, polygons, this.#count, corners.length / 2, 0);
    const count = this.#count.value;
    for (let i = 0; i < count; ++i) {
      corners[i * 2] = points.get(i * 3);
      corners[i * 2 + 1] = points.get(i * 3 + 2);
    }
    return count;
  }

  slide(start, from, to, reached, crossed) {
    this.#query.moveAlongSurface(
      start, lifted(from), lifted(to), this.#filter, this.#point, this.#route, crossed.length);
    const count = this.#copyRoute(crossed, this.#route.size);
    if (count > 0) this.#copyPoint(reached);
    return count;
  }

  sight(start, from, to, clear, crossed) {
    const hit = this.#hit;
    const address = sized(this.#route, crossed.length).getDataPointer();
    this.#library.HEAPU32[this.#library.getPointer(hit) / 4 + HIT_PATH_WORD] = address;
    hit.maxPath = crossed.length;
    this.#query.raycast(start, lifted(from), lifted(to), this.#filter, 0, hit, 0);
    return hit.t > clear ? this.#copyRoute(crossed, hit.pathCount) : 0;
  }

  #copyPoint(target) {
    target[0] = this.#point.x;
    target[1] = this.#point.z;
  }

  #routeView(count) {
    return new Uint32Array(this.#library.HEAPU32.buffer, this.#route.getDataPointer(), count);
  }

  #copyRoute(target, count) {
    target.set(this.#routeView(count));
    return count;
  }
}
